// The puzzle clip kinds, played through the fixture game: each solves, locks the game's input
// while it plays, applies its end effect and re-derives its state when its scene is entered again.

#include "engine/decor.h"
#include "engine/puzzles.h"
#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using namespace fixture;

class PuzzleTest : public PlayTest {
 protected:
  lw::Clip& dial(std::string_view lock, int i) {
    return clip(std::string(lock) + ".d" + std::to_string(i));
  }
  void pressDial(std::string_view lock, int i, int times = 1) {
    // A press and its release at one point: the press that opens the lock locks the input.
    for (int n = 0; n < times; ++n) h.click(dial(lock, i));
  }
  // Plays a clip's opening to its end, checking that input stays locked until its unlock frame.
  void playOut(lw::Clip& c, int unlockFrame) {
    while (c.isPlaying() && c.currentFrame() < unlockFrame) {
      EXPECT_TRUE(locked()) << c.name() << " at frame " << c.currentFrame();
      h.frames(1);
    }
    h.frames(3);
    EXPECT_FALSE(locked());
    EXPECT_EQ(c.currentFrame(), c.totalFrames());
  }
};

TEST_F(PuzzleTest, ADialLockOnTargetBeforeItsClueStaysShutAndOpensOnTheNextPressAfterIt) {
  take("paper1");
  enter(kLock);
  pressDial("lock1", 1, 2);  // 1 -> 3
  pressDial("lock1", 2, 1);  // 1 -> 2
  EXPECT_EQ(dial("lock1", 1).currentFrame(), 3);
  EXPECT_EQ(clip("lock1").currentFrame(), 1) << "no clue seen yet";
  EXPECT_FALSE(flag("coloropen1"));

  setFlag("clueseen1");
  // Round the dial once: nine presses take it past its last frame back to 3.
  pressDial("lock1", 1, 8);
  EXPECT_EQ(dial("lock1", 1).currentFrame(), 2) << "the dial wraps from 9 to 1";
  EXPECT_FALSE(flag("coloropen1"));
  pressDial("lock1", 1, 1);
  EXPECT_TRUE(flag("coloropen1"));
  EXPECT_FALSE(isInBar("paper1")) << "the clue item leaves the bar as the lock opens";
  EXPECT_EQ(clip("lock1").currentFrame(), 2);
  playOut(clip("lock1"), 7);
  EXPECT_TRUE(offered(inScene("lock1.ring1")));

  // Entered again it stands open at once and offers its reward until it is taken.
  enter(kShelf);
  enter(kLock);
  EXPECT_EQ(clip("lock1").currentFrame(), 8);
  EXPECT_FALSE(locked());
  h.press(inScene("lock1.ring1"));
  h.advance(501);
  EXPECT_TRUE(isInBar("ring1"));
  enter(kShelf);
  enter(kLock);
  EXPECT_FALSE(inScene("lock1.ring1").visible()) << "a taken reward revealed again stays hidden";
}

TEST_F(PuzzleTest, AnUnsolvedDialLockComesBackWithEveryDialAtFrameOne) {
  enter(kLock);
  pressDial("lock1", 1, 4);
  pressDial("lock1", 2, 2);
  enter(kShelf);
  enter(kLock);
  EXPECT_EQ(dial("lock1", 1).currentFrame(), 1);
  EXPECT_EQ(dial("lock1", 2).currentFrame(), 1);
}

// A lock whose dials stand right before its clue was seen rattles, by either kind of input, each
// time the dials come to the combination, and only then: it stays shut, keeps the game's input
// and comes back to where it stood.
TEST_F(PuzzleTest, ADialLockRightBeforeItsClueRattlesAndStaysShut) {
  struct Case {
    int scene;
    const char* lock;
    std::vector<int> toTarget;  // presses of d1, d2, ... that bring the dials to the combination
    int turnOf;                 // presses of d1 that take it round back to its target
    const char* clue;           // the clue flag missing
    const char* open;
  };
  const Case cases[] = {
      {kClickLock, "lock3", {3}, 9, "clueseen1", "coloropen3"},
      {kLock, "lock1", {2, 1}, 9, "clueseen1", "coloropen1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock);
    enter(c.scene);
    auto& lock = clip(c.lock);
    const double rest = lock.x();
    auto from = mark();
    for (std::size_t i = 0; i < c.toTarget.size(); ++i)
      pressDial(c.lock, int(i) + 1, c.toTarget[i] - (i + 1 == c.toTarget.size() ? 1 : 0));
    EXPECT_EQ(plays(DialLock::kRattleSound, from), 0) << "not on the way";
    pressDial(c.lock, int(c.toTarget.size()));
    ASSERT_TRUE(static_cast<DialLock&>(lock).dialsRight());
    EXPECT_EQ(plays(DialLock::kRattleSound, from), 1);
    EXPECT_TRUE(wiggling(lock));
    ASSERT_TRUE(h.get("captionMc").visible()) << "the rattle says its clue is still to be found";
    EXPECT_EQ(h.as<TextField>("captionMc.words").text(), DialLock::kRattleCaption);
    EXPECT_EQ(lock.currentFrame(), 1);
    EXPECT_FALSE(flag(c.open));
    EXPECT_FALSE(locked());
    h.advance(DialLock::kRattleSeconds * 1000 + 40);
    EXPECT_FALSE(wiggling(lock));
    EXPECT_DOUBLE_EQ(lock.x(), rest);

    // Off the combination and round to it again: one more rattle, on arrival only.
    from = mark();
    pressDial(c.lock, 1, c.turnOf - 1);
    EXPECT_EQ(plays(DialLock::kRattleSound, from), 0);
    pressDial(c.lock, 1);
    EXPECT_EQ(plays(DialLock::kRattleSound, from), 1);
    h.advance(1000);

    // Once the clue was seen, the same entry opens it, without a rattle.
    setFlag(c.clue);
    from = mark();
    h.advance(1500);
    pressDial(c.lock, 1, c.turnOf);
    EXPECT_TRUE(flag(c.open));
    EXPECT_EQ(plays(DialLock::kRattleSound, from), 0);
    EXPECT_FALSE(h.get("captionMc").visible());
    h.frames(lock.totalFrames() + 3);
    ASSERT_FALSE(locked());
    game().Var.flag(c.clue) = false;
  }
}

TEST_F(PuzzleTest, ATwoClueLockStaysShutWithOneClueAndOpensWithBoth) {
  // The clue box gives the first clue: a click opens it, without locking the game.
  enter(kClueBox);
  auto& box = inScene("cluebox1.box1");
  h.press(box);
  EXPECT_FALSE(flag("tf1")) << "a press alone is no click";
  h.release(h.pointOn(box));
  EXPECT_TRUE(flag("tf1"));
  EXPECT_FALSE(locked());
  h.frames(5);
  EXPECT_EQ(clip("cluebox1").currentFrameLabel(), "end");
  EXPECT_TRUE(flag("clueseen2"));

  enter(kTwoClueLock);
  pressDial("lock2", 1);  // on target
  EXPECT_FALSE(flag("coloropen2"));
  enter(kClue3);  // the second clue
  enter(kTwoClueLock);
  pressDial("lock2", 1);
  EXPECT_TRUE(flag("coloropen2"));
  playOut(clip("lock2"), 5);
  EXPECT_TRUE(flag("clueseen5"));
}

TEST_F(PuzzleTest, AnOpenedClueBoxSetsItsClueAgainAndIsNoLongerArmed) {
  enter(kClueBox);
  h.click(inScene("cluebox1.box1"));
  h.frames(5);
  game().Var.flag("clueseen2") = false;  // so that the next entry must set it again
  enter(kShelf);
  enter(kClueBox);
  EXPECT_EQ(clip("cluebox1").currentFrameLabel(), "end");
  EXPECT_TRUE(flag("clueseen2"));
  EXPECT_FALSE(inScene("cluebox1.box1").hasListener(EventType::Click, "click_fun1"));
}

TEST_F(PuzzleTest, TheClickVariantTurnsOnClicksOnly) {
  setFlag("clueseen1");
  enter(kClickLock);
  auto& d1 = dial("lock3", 1);
  h.press(d1);
  EXPECT_EQ(d1.currentFrame(), 1);
  h.release(h.pointOn(d1));
  EXPECT_EQ(d1.currentFrame(), 2);
  h.click(d1);
  h.click(d1);
  EXPECT_TRUE(flag("coloropen3"));
  playOut(clip("lock3"), 5);
  EXPECT_TRUE(flag("clueseen4"));
}

TEST_F(PuzzleTest, AnOpenLocksDialsDoNothing) {
  setFlag("clueseen1");
  enter(kClickLock);
  for (int i = 0; i < 3; ++i) h.click(dial("lock3", 1));
  playOut(clip("lock3"), 5);
  auto& d1 = dial("lock3", 1);
  const int at = d1.currentFrame();
  h.click(d1);
  EXPECT_EQ(d1.currentFrame(), at);
  EXPECT_EQ(clip("lock3").currentFrame(), 6);
}

TEST_F(PuzzleTest, ASlotBoardReenteredHalfFullShowsItsPiecesAndFinishesWithTheLast) {
  takeAll({"rect1", "rect2", "rect3"});
  enter(kBoard);
  dropOn("rect1", "anim1");
  dropOn("rect2", "anim1");
  enter(kShelf);
  enter(kBoard);
  EXPECT_EQ(clip("anim1").currentFrame(), 1);
  EXPECT_TRUE(inScene("anim1.rect1").visible());
  EXPECT_TRUE(inScene("anim1.rect2").visible());
  EXPECT_FALSE(inScene("anim1.rect3").visible());
  EXPECT_DOUBLE_EQ(number("hittedNum1"), 2);

  dropOn("rect3", "anim1");
  EXPECT_EQ(clip("anim1").currentFrame(), 2);
  EXPECT_TRUE(clip("anim1").isPlaying());
  playOut(clip("anim1"), 11);
  EXPECT_TRUE(offered(inScene("anim1.key1")));

  enter(kShelf);
  enter(kBoard);
  EXPECT_EQ(clip("anim1").currentFrameLabel(), "end");
  EXPECT_TRUE(offered(inScene("anim1.key1")));
}

TEST_F(PuzzleTest, AStagedClipReenteredWithOneStageDoneWaitsAtItsSecondRestFrame) {
  takeAll({"tor1", "round1", "round2"});
  enter(kStaged);
  const auto from = mark();
  dropOn("tor1", "anim3");
  EXPECT_EQ(h.played(from).back(), "dropfail") << "the second stage is not reached yet";
  dropOn("round1", "anim3");
  dropOn("round2", "anim3");
  EXPECT_EQ(clip("anim3").currentFrame(), 2);
  EXPECT_FALSE(clip("anim3").isPlaying());
  EXPECT_FALSE(locked()) << "a slot-board stage only stops at the next rest frame";

  enter(kShelf);
  enter(kStaged);
  EXPECT_EQ(clip("anim3").currentFrame(), 2);
  EXPECT_TRUE(inScene("anim3.round1").visible());
  EXPECT_TRUE(inScene("anim3.round2").visible());

  dropOn("tor1", "anim3");
  EXPECT_TRUE(flag("tor1Hitted"));
  EXPECT_EQ(clip("anim3").currentFrame(), 3);
  playOut(clip("anim3"), 9);
  EXPECT_TRUE(flag("clueseen6"));

  game().Var.flag("clueseen6") = false;  // so that the next entry must set it again
  enter(kShelf);
  enter(kStaged);
  EXPECT_EQ(clip("anim3").currentFrame(), 10);
  EXPECT_TRUE(flag("clueseen6"));
}

TEST_F(PuzzleTest, ANestedClipLocksTheGameTimelineNotItsHolder) {
  setFlag("coloropen1");
  enter(kLock);
  h.press(inScene("lock1.ring1"));
  h.advance(501);
  enter(kNested);
  dropOn("ring1", "holder.open1");
  EXPECT_TRUE(flag("ring1Hitted"));
  EXPECT_TRUE(locked());
  EXPECT_TRUE(clip("holder").childInputEnabled());
  EXPECT_TRUE(clip("holder").inputEnabled());
  playOut(clip("holder.open1"), 9);
  EXPECT_TRUE(flag("clueseen7"));
}

TEST_F(PuzzleTest, TheFinalAnimationEndsTheGame500MsAfterItsLastFrame) {
  takeAll({"rect1", "rect2", "rect3"});
  enter(kBoard);
  for (auto piece : {"rect1", "rect2", "rect3"}) dropOn(piece, "anim1");
  h.frames(12);
  h.press(inScene("anim1.key1"));
  h.advance(501);
  enter(kEnding);
  dropOn("key1", "anim2");
  auto& anim2 = clip("anim2");
  while (anim2.currentFrame() < 20) {
    EXPECT_EQ(locked(), anim2.currentFrame() < 19) << "at frame " << anim2.currentFrame();
    h.frames(1);
  }
  EXPECT_FALSE(locked());
  h.advance(499);
  EXPECT_FALSE(game().gameEnd);
  h.advance(2);
  EXPECT_TRUE(game().gameEnd);
  EXPECT_EQ(game().currentLabel(), "gover");
}

TEST_F(PuzzleTest, AGameEndScheduledThenAbandonedByLeavingComesOnceOnReturn) {
  setFlag("key1Hitted");
  enter(kEnding);
  EXPECT_EQ(clip("anim2").currentFrame(), 20);
  h.advance(300);
  enter(kShelf);
  h.advance(1000);
  EXPECT_FALSE(game().gameEnd);
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kShelf));

  enter(kEnding);
  h.advance(499);
  EXPECT_FALSE(game().gameEnd);
  h.advance(2);
  EXPECT_TRUE(game().gameEnd);
  EXPECT_EQ(game().currentLabel(), "gover");
}

TEST_F(PuzzleTest, DuringAnOpeningTheBarAndTheSceneIgnoreThePointer) {
  takeAll({"rect1", "rect2", "rect3", "paper1"});
  enter(kBoard);
  for (auto piece : {"rect1", "rect2", "rect3"}) dropOn(piece, "anim1");
  ASSERT_TRUE(locked());
  const auto from = mark();
  const Point at = inBar("paper1").localToGlobal({0, 0});
  h.press(at);
  h.release(at);
  EXPECT_TRUE(h.played(from).empty());
  EXPECT_EQ(game().heldItem, nullptr);
  auto& effect = h.as<Clip>("effect_mc");
  EXPECT_DOUBLE_EQ(effect.x(), at.x) << "the tap effect still shows";
  EXPECT_EQ(effect.currentFrame(), 2);
}

TEST_F(PuzzleTest, AfterPlayAgainTheBarIsEmptyAndEveryPuzzleIsUnsolved) {
  takeAll({"rect1", "rect2"});
  enter(kBoard);
  dropOn("rect1", "anim1");
  setFlag("clueseen1");
  enter(kClickLock);
  for (int i = 0; i < 3; ++i) h.click(dial("lock3", 1));
  h.frames(10);
  ASSERT_TRUE(flag("coloropen3"));
  endPlay();
  EXPECT_EQ(itemCount(), 0);
  EXPECT_FALSE(isInBar("rect2"));
  playAgain();
  settle();

  enter(kClickLock);
  EXPECT_EQ(clip("lock3").currentFrame(), 1);
  EXPECT_EQ(dial("lock3", 1).currentFrame(), 1);
  enter(kBoard);
  EXPECT_FALSE(inScene("anim1.rect1").visible());
  EXPECT_DOUBLE_EQ(number("hittedNum1"), 0);
  enter(kShelf);
  EXPECT_TRUE(offered(inScene("rect2")));
  take("rect2");
  EXPECT_EQ(itemCount(), 1);
}

}  // namespace
}  // namespace lw::engine::test
