// The hand: pick-up, drag and drop with the use rules, zoom windows and the tap effect.

#include "engine/use_rules.h"
#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using namespace fixture;

// Plays the hand through a whole fixture game: a test puts items in the bar with take, enters a
// scene, then sends presses, moves and releases and reads back sounds, flags, parents and
// positions. A held item leaves the strip for the bar clip, and the release or the pointer's
// leaving decides where it ends up. Sounds are counted from a mark, so where the mark is taken
// decides which of them a check sees. The name matching behind the use rules is checked on its
// own, without a game.
class HandTest : public PlayTest {};

TEST_F(HandTest, ATakenItemIsHiddenWhenItsSceneIsEnteredAgain) {
  take("rect1");
  enter(kBoard);
  enter(kShelf);
  // The item is looked up only after the second entry, so the checks read the scene as it stands
  // on return. Hiding is not enough: the pick-up listener must be gone too, while the untaken
  // rect2 is still offered.
  auto& again = inScene("rect1");
  EXPECT_FALSE(again.visible());
  EXPECT_FALSE(again.hasListener(EventType::Press, "taken_fun"));
  EXPECT_TRUE(offered(inScene("rect2")));
}

TEST_F(HandTest, APressDuringTheFlightShowsOnlyTheTapEffect) {
  enter(kShelf);
  h.press(inScene("rect1"));
  h.advance(100);
  // Marked after the first press, so its own click is not in the list and any sound found later
  // would come from the second press.
  const auto from = mark();
  auto& rect2 = inScene("rect2");
  const Point at = rect2.localToGlobal({0, 0});
  h.press(at);
  h.release(at);
  auto& effect = h.as<Clip>("effect_mc");
  EXPECT_DOUBLE_EQ(effect.x(), at.x);
  EXPECT_DOUBLE_EQ(effect.y(), at.y);
  EXPECT_EQ(effect.currentFrame(), 2);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_TRUE(h.played(from).empty());
  EXPECT_FALSE(flag("rect2Taken"));
  // 100 + 500 = 600 ms is past the 501 ms at which a flight files its item. A count of 1 then
  // shows that the press on rect2 was dropped, not queued until the lock ended.
  h.advance(500);
  EXPECT_EQ(itemCount(), 1);
  EXPECT_TRUE(offered(rect2));
}

// The press that takes an item locks the input for its flight, yet it was heard: it shows the
// ring. A press while the flight holds the lock shows the hourglass instead, and both are gone by
// the effect's last frame.
TEST_F(HandTest, APressDuringTheLockShowsTheHourglassAndAPressTakenShowsTheRing) {
  enter(kShelf);
  auto& effect = h.as<Clip>("effect_mc");
  auto shows = [&](const char* mark) { return effect.find(mark)->visible(); };
  h.press(inScene("rect1"));
  ASSERT_TRUE(locked());
  EXPECT_TRUE(shows("ring"));
  EXPECT_FALSE(shows("wait"));
  h.advance(100);
  h.press(inScene("rect2").localToGlobal({0, 0}));
  EXPECT_TRUE(shows("wait"));
  EXPECT_FALSE(shows("ring"));
  h.frames(20);
  EXPECT_FALSE(shows("wait"));
  EXPECT_FALSE(shows("ring"));
}

TEST_F(HandTest, EveryPressShowsTheTapEffectWhichTakesNoInput) {
  enter(kShelf);
  h.press(Point{700, 100});
  auto& effect = h.as<Clip>("effect_mc");
  EXPECT_EQ(effect.currentFrame(), 2);
  h.frames(20);
  EXPECT_EQ(effect.currentFrame(), effect.totalFrames());
  EXPECT_FALSE(effect.isPlaying());
  // Resting where the last press was, it does not stand between the player and the item.
  h.release(Point{700, 100});
  auto& rect1 = inScene("rect1");
  h.press(rect1.localToGlobal({0, 0}));
  h.press(rect1.localToGlobal({0, 0}));
  EXPECT_TRUE(flag("rect1Taken"));
}

TEST_F(HandTest, ADropThatMissesSoundsDropfailAndPutsTheItemBackAtOnce) {
  take("rect1");
  enter(kBoard);
  const auto from = mark();
  auto& rect1 = inBar("rect1");
  h.press(rect1);
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch"}));
  // The held item hangs on the bar clip instead of the strip until it is released.
  EXPECT_EQ(game().heldItem.get(), &rect1);
  EXPECT_EQ(rect1.parent(), game().barClip.get());
  h.move({650, 120});
  EXPECT_DOUBLE_EQ(rect1.localToGlobal({0, 0}).x, 650) << "it follows the pointer";
  h.release({650, 120});
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch", "dropfail"}));
  // No frame or time passes between the release and these checks, so the return cannot be a slide:
  // the item is already back in slot one, at x 100.
  EXPECT_EQ(rect1.parent(), &strip());
  EXPECT_DOUBLE_EQ(rect1.x(), 100);
  EXPECT_DOUBLE_EQ(rect1.y(), 0);
  EXPECT_FALSE(game().dragging);
  EXPECT_EQ(game().heldItem, nullptr);
  EXPECT_FALSE(flag("rect1Hitted"));
  EXPECT_DOUBLE_EQ(number("hittedNum1"), 0);
}

TEST_F(HandTest, AMatchingDropSetsTheFlagsShowsThePieceAndTakesTheItemAway) {
  take("rect2");
  enter(kBoard);
  EXPECT_FALSE(inScene("anim1.rect2").visible());
  const auto from = mark();
  dropOn("rect2", "anim1");
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch", "drop"}));
  EXPECT_TRUE(flag("rect2Hitted"));
  EXPECT_DOUBLE_EQ(number("hittedNum1"), 1);
  EXPECT_TRUE(inScene("anim1.rect2").visible());
  EXPECT_FALSE(isInBar("rect2"));
  EXPECT_EQ(itemCount(), 0);
  // One piece of three is in, so the board still rests on frame 1; it starts to play only with the
  // third.
  EXPECT_EQ(clip("anim1").currentFrame(), 1);
}

TEST_F(HandTest, ADropOnATargetInTheMiddleOfItsAnimationFails) {
  take("rect1");
  enter(kBoard);
  auto& rect1 = inBar("rect1");
  auto& board = clip("anim1");
  h.press(rect1);
  // The board starts playing while the piece is held; the drag goes on under the lock.
  board.playFrom(2);
  h.frames(3);
  // Frame 2 plus three frames gives 5, away from the rest frame. The release below is at the
  // board's centre, so it is the frame that makes the drop fail, not the aim.
  ASSERT_EQ(board.currentFrame(), 5);
  // The catch sound came with the press, before this mark, which is why dropfail stands alone in
  // the list.
  const auto from = mark();
  h.release(board.stageBounds().center());
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"dropfail"}));
  EXPECT_FALSE(flag("rect1Hitted"));
  EXPECT_DOUBLE_EQ(number("hittedNum1"), 0);
  EXPECT_EQ(rect1.parent(), &strip());
}

TEST_F(HandTest, AHiddenTargetTakesNoItem) {
  take("rect1");
  enter(kBoard);
  clip("anim1").setVisible(false);
  const auto from = mark();
  dropOn("rect1", "anim1");
  EXPECT_EQ(h.played(from).back(), "dropfail");
  EXPECT_FALSE(flag("rect1Hitted"));
}

TEST(ItemNames, AFamilyAcceptsExactlyItsStemAndANumberUpToItsCount) {
  // A piece number runs from 1 to the count, and 0 means no match. With a count of 4, rect4 gives
  // 4 and rect5 gives 0; rect12 and rect1x must not pass as rect1 on the strength of their first
  // letters.
  const ItemNames rects = family("rect", 4);
  const struct {
    const char* name;
    int piece;
  } cases[] = {{"rect1", 1}, {"rect4", 4}, {"rect5", 0},  {"rect0", 0},  {"rect12", 0},
               {"rect", 0},  {"rectx", 0}, {"rect1x", 0}, {"round1", 0}, {"xrect1", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(rects.pieceNumber(c.name), c.piece) << c.name;
    EXPECT_EQ(rects.contains(c.name), c.piece > 0) << c.name;
  }
  const ItemNames named = items({"tor1", "key1"});
  EXPECT_TRUE(named.contains("key1"));
  EXPECT_FALSE(named.contains("key2"));
  // An explicit list has members but no numbering, so 0 here does not mean that the name is
  // missing. Ask contains for membership.
  EXPECT_EQ(named.pieceNumber("key1"), 0);
}

TEST_F(HandTest, PointerLeavingTheStageEndsTheDragWithoutASound) {
  take("rect1");
  auto& rect1 = inBar("rect1");
  h.press(rect1);
  h.move({400, 200});
  const auto from = mark();
  h.leave();
  EXPECT_TRUE(h.played(from).empty());
  EXPECT_EQ(rect1.parent(), &strip());
  EXPECT_DOUBLE_EQ(rect1.x(), 100);
  EXPECT_EQ(game().heldItem, nullptr);
  // Both pointers must be cleared along with the drag flag, or a later press would start from an
  // item no longer in the hand.
  EXPECT_EQ(game().pressedItem, nullptr);
  EXPECT_FALSE(game().dragging);
}

TEST_F(HandTest, StandardZoomHidesTheItemInItsSlotUntilTheWindowCloses) {
  take("paper1");
  auto& paper = inBar("paper1");
  const auto from = mark();
  h.press(paper);
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kPaperZoom));
  EXPECT_FALSE(paper.visible());
  EXPECT_EQ(game().zoomedItem.get(), &paper);
  // The scene left is remembered here as a label, and the close button below leads back to that
  // same label.
  EXPECT_EQ(game().Var.cframe(), "p" + std::to_string(kShelf));
  // The press opened the window and began a drag as well, so this release still resolves as a
  // failed drop. The item returns to the strip but stays hidden and out of reach while the window
  // is open.
  h.release({400, 240});
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_EQ(paper.parent(), &strip());
  EXPECT_FALSE(paper.visible());
  EXPECT_FALSE(h.reachable(paper));

  h.press("closebtn");
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kShelf));
  EXPECT_TRUE(paper.visible());
  EXPECT_TRUE(game().Var.cubvar());
}

TEST_F(HandTest, AZoomItemPressedInsideAZoomWindowIsDraggedLikeAnyItem) {
  takeAll({"ball1", "paper1"});
  h.press(inBar("paper1"));
  // Ends the paper's own drag, so that the press on the ball starts from an empty hand with the
  // window still open.
  h.release({400, 240});
  ASSERT_EQ(game().currentLabel(), "p" + std::to_string(kPaperZoom));
  auto& ball = inBar("ball1");
  const auto from = mark();
  h.press(ball);
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kPaperZoom)) << "no other window opens";
  EXPECT_EQ(game().heldItem.get(), &ball);
  EXPECT_TRUE(ball.visible());
  h.move({300, 300});
  EXPECT_DOUBLE_EQ(ball.localToGlobal({0, 0}).x, 300);
  h.release({300, 300});
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_TRUE(isInBar("ball1"));
}

TEST_F(HandTest, ImmediateZoomReleasesAtOnceRunsTheGamesStepAndOpensWithoutADrag) {
  take("ball1");
  const auto from = mark();
  h.press(inBar("ball1"));
  // Both sounds are there before any release: the press itself catches the item and lets it go.
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kBallZoom));
  EXPECT_FALSE(isInBar("ball1")) << "the game's step took it out of the bar";
  EXPECT_EQ(game().heldItem, nullptr);
  EXPECT_FALSE(game().dragging);
  h.release({400, 240});
  EXPECT_EQ(h.played(from).size(), 2u) << "no drag, so the release resolves nothing";

  // The game's close case files the window's own ball into the bar over the scene left.
  auto& windowBall = inScene("ball1");
  // The window's ball is looked up before closing, while its scene is still the current one.
  h.press("closebtn");
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kShelf));
  EXPECT_EQ(windowBall.parent(), game().barClip.get());
  // The ball takes the usual pick-up flight, filed at 501 ms. Comparing addresses shows that the
  // very object from the window lands in the bar, not another of the same name.
  h.advance(501);
  EXPECT_EQ(&inBar("ball1"), &windowBall);
  EXPECT_EQ(itemCount(), 1);
}

}  // namespace
}  // namespace lw::engine::test
