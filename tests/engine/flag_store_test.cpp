/*
 * Checks VarStore, the named and typed state of a play: which names a VarSpec produces, their
 * start values, access by composed or fixed name, what a reset keeps and what an undeclared name
 * does. The first tests build a store straight from a VarSpec, with no game around it. The module
 * tests reach it through a loaded GameTimeline, since there a store's lifetime and separation
 * depend on the load.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/var.h"
#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

// Mixes the forms of declaration: names with a suffix, an inclusive range (1 to 2 gives
// rect1Hitted and rect2Hitted), a list of numbers (1 and 4, nothing between) and a single flag.
VarSpec smallGame() {
  return VarSpec{}
      .flags({"rect1", "paper1"}, "Taken")
      .flags("rect", 1, 2, "Hitted")
      .flags("coloropen", {1, 4})
      .counters("hittedNum", 1, 2)
      .flag("tf1");
}

TEST(FlagStore, HoldsExactlyTheGamesMembersAndTheEngines) {
  VarStore v(smallGame());
  const auto names = v.names();
  // Compared as sets, so the order in which names() lists the members does not matter.
  const std::set<std::string> got(names.begin(), names.end());
  const std::set<std::string> want = {"Pause",      "gameScore",   "cframe",      "cubvar",
                                      "rect1Taken", "paper1Taken", "rect1Hitted", "rect2Hitted",
                                      "coloropen1", "coloropen4",  "hittedNum1",  "hittedNum2",
                                      "tf1"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(v.typeOf("hittedNum2"), VarStore::Type::Number);
  EXPECT_EQ(v.typeOf("cframe"), VarStore::Type::String);
  EXPECT_EQ(v.typeOf("coloropen2"), std::nullopt);
}

TEST(FlagStore, StartValues) {
  VarStore v(smallGame());
  EXPECT_FALSE(v.Pause());
  EXPECT_EQ(v.gameScore(), 0);
  // An unset cframe reads as no value at all, which is distinct from an empty text.
  EXPECT_EQ(v.cframe(), std::nullopt);
  EXPECT_FALSE(v.cubvar());
  for (const std::string& n : v.names()) {
    if (v.typeOf(n) == VarStore::Type::Boolean) {
      EXPECT_FALSE(v.flag(n)) << n;
    }
    if (v.typeOf(n) == VarStore::Type::Number) {
      EXPECT_EQ(v.number(n), 0) << n;
    }
  }
}

TEST(FlagStore, ComposedNamesReachTheSameMembersAsFixedNames) {
  VarStore v(smallGame());
  const std::string item = "rect1";
  v.flag(item + "Taken") = true;
  EXPECT_TRUE(v.flag("rect1Taken"));
  v.flag("rect2Hitted") = true;
  EXPECT_TRUE(v.flag(std::string("rect") + std::to_string(2) + "Hitted"));
  // One step through a composed name and one through the fixed name add up to 2 only if both reach
  // the same counter.
  v.number("hittedNum" + std::to_string(1)) += 1;
  v.number("hittedNum1") += 1;
  EXPECT_EQ(v.number("hittedNum1"), 2);
  EXPECT_EQ(v.number("hittedNum2"), 0);
  // The engine's members are the same ones their names reach.
  v.flag("Pause") = true;
  EXPECT_TRUE(v.Pause());
  v.cframe() = "p7";
  EXPECT_EQ(v.text("cframe"), "p7");
}

TEST(FlagStore, ResetVarClearsAPlayButKeepsCubvar) {
  VarStore v(smallGame());
  // Moves the flags and counters off their start values first; otherwise a reset that did nothing
  // would pass.
  for (const std::string& n : v.names()) {
    if (v.typeOf(n) == VarStore::Type::Boolean) v.flag(n) = true;
    if (v.typeOf(n) == VarStore::Type::Number) v.number(n) = 3;
  }
  // cframe is a String, so neither branch of the loop above touches it and it is set by hand.
  v.cframe() = "p12";
  v.resetForNewPlay();
  for (const std::string& n : v.names()) {
    if (n == "cubvar") continue;
    if (v.typeOf(n) == VarStore::Type::Boolean) {
      EXPECT_FALSE(v.flag(n)) << n;
    }
    if (v.typeOf(n) == VarStore::Type::Number) {
      EXPECT_EQ(v.number(n), 0) << n;
    }
  }
  EXPECT_EQ(v.cframe(), std::nullopt);
  EXPECT_TRUE(v.cubvar());
}

// A name the game did not declare is a programming error: fatal in debug builds, logged in
// release builds, where the access touches no member.
TEST(FlagStore, AnUndeclaredNameIsAnError) {
#ifdef NDEBUG
  Harness h;
  VarStore v(smallGame());
  v.flag("rect9Taken") = true;
  EXPECT_TRUE(h.logged("no member 'rect9Taken'"));
  EXPECT_FALSE(v.flag("rect9Taken"));
  EXPECT_FALSE(v.has("rect9Taken"));
  // The mistyped write must not leak into the flag of that name, which still reads false below.
  v.number("tf1") = 4;  // a flag used as a counter
  EXPECT_TRUE(h.logged("'tf1' is a flag, not a counter"));
  EXPECT_FALSE(v.flag("tf1"));
#else
  // This style runs the death test's child process from a fresh start of the test binary, so it
  // does not depend on threads already running here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        VarStore v(smallGame());
        v.flag("rect9Taken") = true;
      },
      "");
#endif
}

// Each load of a module has a store of its own, and unloading discards it.
class FlagStoreModule : public EngineTest {};

TEST_F(FlagStoreModule, ALoadStartsFromAFreshStore) {
  game().Var.flag("clueseen1") = true;
  game().Var.cubvar() = true;
  // game() finds the timeline through loader, so loader has to point at the new load before the
  // store is read again.
  loader = &h.loadModule("Game1");
  EXPECT_FALSE(game().Var.flag("clueseen1"));
  EXPECT_FALSE(game().Var.cubvar());
}

// Two modules at once, each with its own copy of the engine: neither sees the other's store.
TEST_F(FlagStoreModule, TwoModulesNeverShareAStore) {
  auto second = std::make_shared<lw::ModuleLoader>("second");
  h.attach(second);
  second->load("Game2");
  h.frames(1);
  h.advance(1);
  auto* other = dynamic_cast<GameTimeline*>(second->content());
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, &game());
  game().Var.flag("clueseen1") = true;
  game().Var.Pause() = true;
  // Game2 has to declare clueseen1 as well, because reading an undeclared name is fatal in a debug
  // build.
  EXPECT_FALSE(other->Var.flag("clueseen1"));
  EXPECT_FALSE(other->Var.Pause());
  other->Var.cubvar() = true;
  EXPECT_FALSE(game().Var.cubvar());
  second->unloadAndStop();
}

}  // namespace
}  // namespace lw::engine::test
