// The checks themselves: each fault that the random player looks for, put into a real game on the
// real shell by hand, is reported, and the sound state passes.
#include <functional>

#include "engine/game_timeline.h"
#include "robustness.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"

namespace lw::monkey::test {
namespace {

using lw::engine::GameTimeline;

// Puts one fault at a time into a running game and expects the Checker to name it. SetUp plays
// until rect1 is filed in the bar, and an observer on the App runs the checks and keeps the first
// fault they return. A case then changes the game's state directly and waits, because a fault is
// noticed only when the observer next runs.
class Checks : public ::testing::Test {
 public:
  // Public because the inject functions reach the members through a Checks&, which protected
  // access would refuse inside a derived test.
  void SetUp() override {
    // Each case starts from a fresh app: the one before goes first, with its runtime.
    player.reset();
    checks.reset();
    app.reset();
    // The observer writes only while this is empty, so a fault kept from the last case would hide
    // the next one.
    fault.clear();
    fixture = gameNamed("fixture");
    ASSERT_NE(fixture, nullptr);
    LW_REQUIRE_BUILT(*fixture);
    app = std::make_unique<App>(fixture->moduleDir);
    checks = std::make_unique<Checker>(*app, fixture->removals);
    app->setObserver([this](const Action&) {
      if (auto f = checks->check(); f && fault.empty()) fault = *f;
    });
    player = std::make_unique<Player>(*app, *fixture);
    ASSERT_TRUE(player->enterPlay());
    // rect1 picked up and filed in the bar.
    ASSERT_TRUE(player->act(pickUp("p5", "rect1")));
    ASSERT_TRUE(player->settle());
    ASSERT_EQ(fault, "");
    // Index 0 is already taken, so rect1 is barItems[1], the entry the cases below change.
    ASSERT_EQ(game().barItems.size(), 2u);
  }
  void TearDown() override {
    if (app) app->setObserver(nullptr);
  }
  GameTimeline& game() { return *app->game(); }
  // The first fault reported by the checks after the next input.
  std::string afterNextInput(double ms = 1) {
    app->wait(ms);
    return fault;
  }

  const GameProfile* fixture = nullptr;
  std::unique_ptr<App> app;
  std::unique_ptr<Checker> checks;
  std::unique_ptr<Player> player;
  std::string fault;
};

TEST_F(Checks, ASoundPlayPassesEveryCheck) {
  ASSERT_TRUE(player->act(visit("p6", "clueseen1")));
  app->wait(3000);
  EXPECT_EQ(fault, "");
}

TEST_F(Checks, EachInjectedFaultIsReported) {
  struct Case {
    const char* name;
    std::function<void(Checks&)> inject;
    const char* reported;
    double waitMs;
  };
  const Case cases[] = {
      {"a flag goes back", [](Checks& t) { t.game().Var.flag("rect1Taken") = false; },
       "rect1Taken went back from true to false", 1},
      {"a counter goes back",
       [](Checks& t) {
         t.game().Var.number("hittedNum1") = 1;
         // The checks must see the 1 before it falls; with both values set in one go they would
         // meet only the 0.
         t.app->wait(1);
         t.game().Var.number("hittedNum1") = 0;
       },
       "hittedNum1 went back from 1 to 0", 1},
      {"an item is lost",
       [](Checks& t) {
         // This copy keeps the item reachable once pop_back has dropped the bar's entry.
         auto item = t.game().barItems[1];
         t.game().barItems.pop_back();
         item->removeFromParent();
       },
       "rect1 was taken but is nowhere", 1},
      {"an item is filed twice",
       [](Checks& t) { t.game().barItems.push_back(t.game().barItems[1]); },
       "rect1 stands twice in invArr", 1},
      {"the strip and invArr disagree", [](Checks& t) { t.game().addChild(t.game().barItems[1]); },
       "rect1 is in invArr but neither in the strip nor held by a drag", 1},
      {"an item stands off its slot", [](Checks& t) { t.game().barItems[1]->set("vx", 300); },
       "rect1 is filed at slot x", 1},
      {"the input stays locked", [](Checks& t) { t.game().setChildInputEnabled(false); },
       "the game's input has stayed locked", 1200},
      {"a second is counted while held",
       [](Checks& t) {
         t.app->apply(Action::deactivate());
         ++shell::Data::timeCount;
       },
       "seconds were counted while the app was held", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.inject(*this);
    app->wait(c.waitMs);
    // The second wait gives the checks another look with the fault still in place; the locked
    // input gets 2400 ms in all.
    app->wait(c.waitMs);
    EXPECT_NE(fault.find(c.reported), std::string::npos) << "reported: '" << fault << "'";
    TearDown();
  }
}

TEST_F(Checks, SomethingOfTheModuleLeftAfterHomeIsReported) {
  const lw::ScopeId scope = app->loader()->moduleScope();
  std::shared_ptr<lw::DisplayObject> kept;
  // Made in the module's scope, the shape counts as the module's, and kept holds it past the
  // unload, so exactly one object is left over.
  app->rt().withScope(scope, [&] {
    kept = std::make_shared<lw::Shape>("kept", lw::Shape::Kind::Rect, lw::Rect::of(0, 0, 1, 1), 0);
  });
  auto* home = app->h().find("home", &app->selector());
  ASSERT_NE(home, nullptr);
  app->clickOn(*home);
  EXPECT_NE(fault.find("1 display objects of it are left"), std::string::npos) << fault;
  kept.reset();
}

}  // namespace
}  // namespace lw::monkey::test
