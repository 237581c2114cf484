// Decor that answers a press with "nothing here": a wiggle and a soft sound, and nothing else.

#include "engine/decor.h"

#include <map>

#include "play_test_support.h"

namespace lw::engine::test {
namespace {

// Puts one piece of decor on the shelf scene for each test, and can turn the whole flag store into
// text so that a test can show a press changed none of it.
class DecorTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    enter(fixture::kShelf);
    // Built by the module, as a scene's layout row would be.
    h.rt().withScope(loader->moduleScope(), [&] {
      vase = game().addChild(decor({"vase", "engine/tap.svg", Rect::of(-20, -30, 40, 60),
                                    {640, 300}})());
    });
  }

  // Every member of the flag store, as text, to compare before and after.
  std::map<std::string, std::string> store() const {
    // An unset string is stored as "-", so it still has an entry and the two maps can be compared
    // whole.
    std::map<std::string, std::string> all;
    for (const auto& name : game().Var.names()) {
      switch (*game().Var.typeOf(name)) {
        case VarStore::Type::Boolean: all[name] = game().Var.flag(name) ? "1" : "0"; break;
        case VarStore::Type::Number: all[name] = std::to_string(game().Var.number(name)); break;
        case VarStore::Type::String: all[name] = game().Var.text(name).value_or("-"); break;
      }
    }
    return all;
  }

  DisplayObject* vase = nullptr;
};

TEST_F(DecorTest, APressWigglesItAndSoundsNothingWithoutTouchingTheGame) {
  const auto before = store();
  // Taken before the press, so the counts below cover only the sounds that follow it.
  const auto from = mark();
  h.press(*vase);
  h.release(h.pointOn(*vase));
  EXPECT_EQ(plays(kNothingSound, from), 1);
  EXPECT_EQ(plays("dropfail", from), 0);
  EXPECT_TRUE(wiggling(*vase));

  // The swing may pass close to the resting x of 640 on any one frame, so the largest distance
  // over 12 frames is kept.
  double farthest = 0;
  for (int i = 0; i < 12; ++i) {
    h.frames(1);
    farthest = std::max(farthest, std::abs(vase->x() - 640));
  }
  EXPECT_GT(farthest, 1.0) << "the wiggle is seen";
  EXPECT_LE(farthest, kWiggleSwing);
  h.advance(kWiggleSeconds * 1000);
  EXPECT_FALSE(wiggling(*vase));
  EXPECT_DOUBLE_EQ(vase->x(), 640);
  EXPECT_DOUBLE_EQ(vase->y(), 300);
  EXPECT_EQ(store(), before);
  EXPECT_FALSE(locked());
}

TEST_F(DecorTest, TapsInQuickSuccessionLeaveItWhereItStood) {
  // Each new tap lands while the vase is off its place. A wiggle that took the current x as its
  // rest would drift further with every tap and not end at 640.
  for (int tap = 0; tap < 5; ++tap) {
    h.click(*vase);
    h.advance(45);  // mid-swing
  }
  h.advance(kWiggleSeconds * 1000 + 10);
  EXPECT_DOUBLE_EQ(vase->x(), 640);
  // The shelf's items still answer as before.
  h.click(inScene("rect1"));
  h.advance(501);
  EXPECT_TRUE(isInBar("rect1"));
}

TEST(Decor, EveryThemeHasTheSoundOfNothingHere) {
  // A second theme, so the comparison of lengths does not rest on the default one alone.
  const synth::Theme low{50, synth::kMinor, 70, synth::Timbre::Reed};
  for (const synth::Theme& theme : {synth::Theme{}, low}) {
    const SoundData* s = synth::gameSounds(theme).find(kNothingSound);
    ASSERT_NE(s, nullptr);
    EXPECT_LT(s->durationMs(), synth::cue("dropfail", theme).durationMs())
        << "a light answer, shorter than a failed use";
  }
}

TEST(Decor, AnsweringTwiceAddsNoSecondAnswer) {
  Harness h;
  // A bare shape starts with no listeners, so the final count of 1 comes from the first call
  // alone; a second listener would answer each press twice.
  auto box = std::make_shared<Shape>("box", Shape::Kind::Rect, Rect::of(0, 0, 50, 50), 0);
  h.attach(box);
  EXPECT_FALSE(answersNothing(*box));
  answerNothing(*box);
  answerNothing(*box);
  EXPECT_TRUE(answersNothing(*box));
  EXPECT_EQ(box->listenerCount(), 1u);
}

}  // namespace
}  // namespace lw::engine::test
