// Kelpmoor's scenes, hand rules and puzzles, case by case. Preconditions that a long walk would
// reach are set in the flag store; every action is the player's.

#include <algorithm>
#include <set>

#include "engine/decor.h"
#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

// The two sets must be equal, so a member missing from the store fails as surely as one too many.
// The names add up to 66: 8 listed singly, 32 for the four kinds of numbered pieces, 10 for the
// other items, 1 for the paper, 8 clueseen and 7 coloropen.
TEST_F(Kelpmoor, TheStoreHoldsExactlyThisGamesMembers) {
  std::set<std::string> want = {"Pause", "gameScore", "cframe", "cubvar", "tf1", "hittedNum1", "hittedNum2", "hittedNum3"};
  for (const char* stem : {"rect", "round", "stick", "num"}) {
    for (int n = 1; n <= 4; ++n) {
      want.insert(stem + std::to_string(n) + "Taken");
      want.insert(stem + std::to_string(n) + "Hitted");
    }
  }
  for (const char* item : {"ring1", "key1", "tor1", "ball1", "hammer1"}) {
    want.insert(std::string(item) + "Taken");
    want.insert(std::string(item) + "Hitted");
  }
  // The paper has a Taken flag but no Hitted one: it is not placed on a puzzle, and the strongbox
  // removes it from the bar as it opens.
  want.insert("paper1Taken");
  for (int k = 1; k <= 8; ++k) want.insert("clueseen" + std::to_string(k));
  for (int k : {1, 2, 4, 5, 6, 7, 8}) want.insert("coloropen" + std::to_string(k));
  const auto names = game().Var.names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), want);
}

TEST_F(Kelpmoor, EveryCloseUpOpensFromItsHotspotAndGoesBackToItsRoom) {
  play();
  for (int room = 1; room <= 3; ++room) {
    for (int closeUp : kRooms[std::size_t(room - 1)]) {
      go(room);
      // openerOf gives the room and the hotspot, counted on from the room's first hotspot. p31 is
      // the eighth close-up of room 1, whose hotspots start at 1, so it opens from hit8; p27 is
      // the fifth of room 2, which starts at 11, so it opens from hit15.
      const int hit = openerOf(closeUp).second;
      auto& spot = inScene("hit" + std::to_string(hit));
      // The box is measured before the press, while the room is still the scene on show. A hotspot
      // may touch y 40 and y 392 but not pass them.
      const lw::Rect box = spot.stageBounds();
      EXPECT_GE(box.w, 44) << "hit" << hit;
      EXPECT_GE(box.h, 44) << "hit" << hit;
      EXPECT_GE(box.y, 40) << "hit" << hit << " reaches into the banner's band";
      EXPECT_LE(box.bottom(), 392) << "hit" << hit << " reaches into the bar's band";
      h.press(spot);
      ASSERT_EQ(scene(), "p" + std::to_string(closeUp)) << "hit" << hit;
      EXPECT_TRUE(inScene("back_btn").visible());
      EXPECT_FALSE(inScene("left_btn").visible());
      EXPECT_FALSE(inScene("right_btn").visible());
      h.click("back_btn");
      EXPECT_EQ(scene(), "p" + std::to_string(room)) << "back from p" << closeUp;
    }
  }
}

// The rooms stand in a row that does not wrap round: room 1 has no left arrow and room 3 no right
// one. rect3 is a control for the paper, showing that taking one item hides that item alone.
TEST_F(Kelpmoor, RoomsShowTheirArrowsAndHideItemsOnceTaken) {
  play();
  EXPECT_FALSE(inScene("left_btn").visible());
  EXPECT_TRUE(inScene("right_btn").visible());
  go(3);
  EXPECT_TRUE(inScene("left_btn").visible());
  EXPECT_FALSE(inScene("right_btn").visible());
  EXPECT_TRUE(inScene("paper1").visible());
  takeIn(17, "paper1");
  go(3);
  EXPECT_FALSE(inScene("paper1").visible()) << "the desk's paper is gone once taken";
  EXPECT_TRUE(inScene("rect3").visible());
  go(17);
  EXPECT_FALSE(h.get("paper1", &game()).shown()) << "the close-up no longer offers it";
}

TEST_F(Kelpmoor, TheWalkthroughIsTallerThanItsWindowAndNamesEveryCombination) {
  play();
  const auto& walk = inScene("walk");
  const double content = h.get("content", &walk).height(), window = h.get("window", &walk).height();
  EXPECT_GT(content, window * 2) << "the walkthrough scrolls";
  const std::string text = game().config().walkthrough;
  // There is one phrase for each dial lock in the fixture, with its targets put into words:
  // kStrongbox's 1, 2, 3, 4, 5, 1 has circle both first and last. The match is exact, so a changed
  // combination or wording has to be changed in the walkthrough, here and, for a combination, in
  // the Lock table.
  for (const char* combination : {"dice 4, 3, 2, 1", "circle, triangle, square, diamond, star, circle",
                                  "sun, rain, cloud", "new moon, crescent, half moon, three-quarter moon",
                                  "3, 8, 5, 7", "South, North, West, East", "boat, anchor, starfish, fish"}) {
    EXPECT_NE(text.find(combination), std::string::npos) << combination;
  }
}

TEST_F(Kelpmoor, ClueCloseUpsSetTheirFlagOnEveryEntry) {
  play();
  // Each flag is checked as unset just before its own close-up is entered, so this also fails if
  // an earlier close-up in the list sets a later one's clue.
  for (auto [where, clue] : {std::pair{5, "clueseen1"}, {18, "clueseen3"}, {24, "clueseen4"}}) {
    EXPECT_FALSE(flag(clue));
    go(where);
    EXPECT_TRUE(flag(clue));
    go(openerOf(where).first);
    EXPECT_TRUE(flag(clue)) << "leaving does not clear " << clue;
  }
}

// --- the board window ------------------------------------------------------------------------

class BoardWindow : public Kelpmoor {
 protected:
  // Two numbers in the bar: num2 from the tile panel, num3 from the tide wheel.
  void twoNumbers() {
    // No window has been closed by the end of these steps, so cubvar is still unset and the first
    // number pressed will go straight onto the board. The play stands in p16, where a window
    // opened next will return.
    play();
    tiles();
    seaGlass();
  }
};

// The round recess between the panels holds nothing until the ring is in, nor does a number in
// its place or a shut panel: a tap on any answers as decor does
// and leaves the board as it was.
TEST_F(BoardWindow, ItsRingRecessPlacesAndPanelsAnswerATapWithNothing) {
  const auto centre = [](const lw::Rect& r) { return lw::Point{r.x + r.w / 2, r.y + r.h / 2}; };
  twoNumbers();
  openBoardWith("num3");
  // By this time num3 has gone from the bar to its place on the board, so the second tap below
  // meets a placed number.
  h.advance(600);
  const auto& board = inScene("board.open1");
  const lw::Rect b = board.stageBounds();
  // The points are taken from the board's own bounds, so they follow it if it is moved; the panel
  // is tapped a quarter of the way across and 72 percent of the way down.
  const lw::Point taps[] = {
      h.pointOn(inScene("board.open1.recess")),
      centre(inScene("board.open1.num3").stageBounds()),  // the number just put in its place
      {b.x + b.w * 0.25, b.y + b.h * 0.72},  // the left panel
  };
  for (const lw::Point& at : taps) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    const int frame = clip("board.open1").currentFrame();
    // The mark is set anew for each tap, so the count of 1 below covers that tap's sounds alone.
    const auto m = mark();
    h.click(at);
    settle();
    const auto sounds = h.played(m);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
    EXPECT_EQ(clip("board.open1").currentFrame(), frame);
    EXPECT_EQ(scene(), "p36");
  }
}

TEST_F(BoardWindow, TheFirstNumberPressedIsPlacedAtOnce) {
  twoNumbers();
  const auto m = mark();
  h.click(barItem("num3"));
  ASSERT_EQ(scene(), "p36");
  // The click sounds like a drag that lands nowhere, although the flag shows that the number was
  // placed. The sound alone therefore does not tell whether a number went onto the board.
  EXPECT_EQ(h.played(m), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_TRUE(flag("num3Hitted"));
  // The flag is set at once, but the bar and the board's picture are checked only after the clock
  // has moved on.
  h.advance(600);
  EXPECT_FALSE(inBar("num3"));
  EXPECT_TRUE(inScene("board.open1.num3").visible());
  EXPECT_FALSE(inScene("board.open1.num2").visible());
  EXPECT_FALSE(inScene("left_btn").visible() || inScene("right_btn").visible() || inScene("back_btn").visible());

  closeWindow();
  EXPECT_EQ(scene(), "p16") << "the window returns where it was opened";
  EXPECT_EQ(countInBar("board"), 1);
  // Now pressing a number opens the board with the number still in the bar.
  h.click(barItem("num2"));
  EXPECT_EQ(scene(), "p36");
  EXPECT_TRUE(inBar("num2"));
  EXPECT_FALSE(flag("num2Hitted"));
  EXPECT_EQ(countInBar("board"), 0) << "the board left the bar as its window opened";
  use("num2", "board.open1", 100);
  EXPECT_TRUE(flag("num2Hitted"));
  EXPECT_TRUE(inScene("board.open1.num2").visible());
  closeWindow();
  EXPECT_EQ(countInBar("board"), 1) << "closing always adds exactly one board";
  // The board is itself a bar item that opens the window, and it is out of the bar while the
  // window is open: the count goes from 1 to 0 and back to 1.
  openBoardWith("board");
  EXPECT_EQ(countInBar("board"), 0);
  closeWindow();
  EXPECT_EQ(countInBar("board"), 1);
}

TEST_F(BoardWindow, AfterThePaperWindowTheFirstNumberOpensAnEmptyBoard) {
  play();
  takeIn(17, "paper1");
  const auto m = mark();
  // The press is held, not clicked, so that the window and the hidden paper can be checked in the
  // middle of the drag.
  h.press(barItem("paper1"));
  ASSERT_EQ(scene(), "p37");
  EXPECT_FALSE(inScene("invMc.paper1").visible()) << "the pressed paper is hidden as it is dragged";
  h.release(inScene("paper").stageBounds().center());
  EXPECT_EQ(h.played(m), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_FALSE(barItem("paper1").visible()) << "hidden in its slot while the window is open";
  closeWindow();
  EXPECT_EQ(scene(), "p17");
  EXPECT_TRUE(barItem("paper1").visible());
  // Closing any window sets cubvar, the paper's as well as the board's. That is why num2 below
  // opens an empty board and stays in the bar, though no board window has been opened before.
  EXPECT_TRUE(game().Var.cubvar());
  EXPECT_EQ(countInBar("board"), 0) << "the paper's window adds no board";

  tiles();
  h.click(barItem("num2"));
  ASSERT_EQ(scene(), "p36");
  EXPECT_FALSE(flag("num2Hitted"));
  EXPECT_TRUE(inBar("num2"));
  EXPECT_FALSE(inScene("board.open1.num2").visible());
}

TEST_F(BoardWindow, ItemsPressedInsideAWindowAreOrdinaryDrags) {
  twoNumbers();
  openBoardWith("num3");
  const auto m = mark();
  h.press(barItem("num2"));
  EXPECT_EQ(scene(), "p36");
  // The pointers are compared, so the held item must be the very object in the bar and not another
  // of the same name.
  EXPECT_EQ(game().heldItem.get(), game().find("invMc.num2")) << "num2 is being dragged";
  h.release({400, 30});
  EXPECT_EQ(h.played(m), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_TRUE(inBar("num2"));
  EXPECT_FALSE(flag("num2Hitted"));
}

TEST_F(BoardWindow, TheRingFailsUntilAllFourNumbersAreOnTheBoard) {
  twoNumbers();
  // The sea chest needs this clue before its dials can open it; setting it here spares the play up
  // to the hatch. open() then also takes the ring.
  game().Var.flag("clueseen7") = true;
  open(kSeaChest);
  openBoardWith("num3");
  auto m = mark();
  use("ring1", "board.open1", 100);
  // Only the last sound matters, as the drag begins with a catch. One number of four is on the
  // board here, so the ring must stay in the bar and the clip on frame 1.
  EXPECT_EQ(h.played(m).back(), "dropfail");
  EXPECT_TRUE(inBar("ring1"));
  EXPECT_FALSE(flag("ring1Hitted"));
  EXPECT_EQ(clip("board.open1").currentFrame(), 1);
}

// --- the staged hatch, the locks and the ending -----------------------------------------------

TEST_F(Kelpmoor, TheHammerFailsBeforeTheFourPegsAndTheHatchWaitsForIt) {
  play();
  game().Var.flag("clueseen6") = true;
  open(kToolLocker);
  takeIn(20, "stick1");
  takeIn(21, "stick2");
  takeIn(22, "stick3");
  go(30);
  for (const char* s : {"stick1", "stick2", "stick3"}) use(s, "anim5", 100);
  auto m = mark();
  use("hammer1", "anim5", 100);
  EXPECT_EQ(h.played(m).back(), "dropfail");
  EXPECT_FALSE(flag("hammer1Hitted"));
  takeIn(23, "stick4");
  // The hatch is entered again with three pegs placed and the fourth only in the bar, which shows
  // that its picture follows the Hitted flags and not the Taken ones.
  go(30);
  EXPECT_EQ(clip("anim5").currentFrame(), 1);
  EXPECT_FALSE(inScene("anim5.stick4").visible()) << "only placed pegs show";
  EXPECT_FALSE(game().find("anim5.knock")) << "three pegs in: no call for the hammer yet";
  use("stick4", "anim5", 100);
  EXPECT_EQ(clip("anim5").currentFrame(), 2);
  // Leaving and coming back checks that the waiting state is rebuilt on entry: frame 2 must
  // neither fall back to 1 nor run on without the hammer.
  go(2);
  go(30);
  EXPECT_EQ(clip("anim5").currentFrame(), 2) << "four pegs and no hammer: it waits at frame 2";
  EXPECT_FALSE(game().inputLocked());
  // waiting, a frame round the hatch's burnt hammer says so; it takes no press and stands on
  // no peg: the one hammer on the hatch is the one it frames
  const auto* knock = game().find("anim5.knock");
  ASSERT_TRUE(knock && knock->visible()) << "nothing says the pegs want the hammer";
  EXPECT_FALSE(knock->inputEnabled());
  for (int n = 1; n <= 4; ++n)
    EXPECT_FALSE(inScene("anim5.stick" + std::to_string(n)).stageBounds().contains(knock->stageBounds().center()))
        << "the hammer's call stands on peg " << n;
  use("hammer1", "anim5", 1000);
  // The outline is looked up again because it may be gone from the clip altogether once the hatch
  // moves; a null result counts as hidden.
  knock = game().find("anim5.knock");
  EXPECT_FALSE(knock && knock->visible()) << "the outline goes once the hammer swings";
  EXPECT_TRUE(game().inputLocked()) << "the hatch's opening holds the game's input";
  // With the 1000 already spent in use(), this gives the hatch 4500 to run from frame 2 to frame
  // 116, where it frees the input and sets its clue.
  h.advance(3500);
  EXPECT_FALSE(game().inputLocked());
  EXPECT_EQ(clip("anim5").currentFrame(), 116);
  EXPECT_TRUE(flag("clueseen7"));
}

TEST_F(Kelpmoor, TheHammerLockOpensOnlyWithItsSecondDialOnEight) {
  play();
  go(19);
  // The clue is set after the scene was entered, and the lock still opens below, so it does not
  // depend on the clue being known at entry.
  game().Var.flag("clueseen6") = true;
  auto& d2 = clip("lock_hammer1.d2");
  EXPECT_EQ(d2.totalFrames(), 9);
  // Nine presses take the dial from 1 through 9 and back to 1. It passes 8 on the way, but the
  // first dial still stands on 1 instead of 3, so the lock stays shut.
  for (int i = 0; i < 9; ++i) h.press(d2);
  EXPECT_EQ(d2.currentFrame(), 1) << "a dial goes round after its last symbol";
  setDials(kToolLocker);
  EXPECT_TRUE(flag("coloropen6"));
}

TEST_F(Kelpmoor, EveryDialCanShowItsTargetAndGoesRound) {
  play();
  for (const Lock* l : {&kBaitBox, &kStrongbox, &kBarometer, &kTideClock, &kToolLocker, &kSeaChest, &kGullCoffer}) {
    go(l->scene);
    for (std::size_t i = 0; i < l->targets.size(); ++i) {
      auto& d = clip(std::string(l->name) + ".d" + std::to_string(i + 1));
      EXPECT_GE(d.totalFrames(), l->targets[i]) << l->name << " d" << i + 1;
      EXPECT_GE(d.stageBounds().w, 44) << l->name;
      // As many presses as the dial has frames bring it back to 1, whatever its number of symbols.
      for (int k = 0; k < d.totalFrames(); ++k) h.press(d);
      EXPECT_EQ(d.currentFrame(), 1) << l->name << " d" << i + 1 << " goes round to its first symbol";
    }
    EXPECT_EQ(clip(l->name).currentFrame(), 1) << "without its clue " << l->name << " stays shut";
  }
}

TEST_F(Kelpmoor, TheStrongboxNeedsBothItsCluesAndTakesThePaper) {
  play();
  takeIn(17, "paper1");
  h.click(inScene("cluebox.box1"));
  h.advance(300);
  EXPECT_TRUE(flag("tf1") && flag("clueseen2"));
  go(27);
  // The dials start on 1 and the targets are 1, 2, 3, 4, 5, 1, so d1 and d6 need no press; the
  // last press is the fourth on d5. The combination is then complete, and only the missing
  // clueseen3 keeps the lock shut.
  setDials(kStrongbox);
  EXPECT_FALSE(flag("coloropen2")) << "the slate's clue is still unseen";
  EXPECT_EQ(clip("lock_num4").currentFrame(), 1);
  // Entering the slate's close-up is enough to set clueseen3.
  go(18);
  go(27);
  setDials(kStrongbox);
  EXPECT_TRUE(flag("coloropen2"));
  EXPECT_FALSE(inBar("paper1"));
  h.advance(1000);
  take("num4");
}

TEST_F(Kelpmoor, TheStrongboxStaysShutWithOnlyTheSlatesClue) {
  play();
  go(18);
  go(27);
  setDials(kStrongbox);
  EXPECT_FALSE(flag("coloropen2"));
  // The combination stands; once the tin is open, the next press that keeps it opens the lock.
  game().Var.flag("clueseen2") = true;
  auto& d6 = clip("lock_num4.d6");
  // The presses turn d6 away from its target 1 and round to it again, which gives the lock a press
  // that completes the combination now that both clues are set.
  for (int i = 0; i < 6; ++i) h.press(d6);
  EXPECT_TRUE(flag("coloropen2"));
}

TEST_F(Kelpmoor, TheKeyLockTakesTheBoardOutOfTheBar) {
  play();
  tiles();
  openBoardWith("num2");
  closeWindow();
  ASSERT_EQ(countInBar("board"), 1);
  game().Var.flag("clueseen8") = true;
  // open() solves the lock and takes its reward, so by the next line the board has left the bar
  // and the key has come in.
  open(kGullCoffer);
  EXPECT_EQ(countInBar("board"), 0);
  EXPECT_TRUE(inBar("key1"));
}

TEST_F(Kelpmoor, FinishedPuzzlesStandFinishedWhenEnteredAgain) {
  play();
  baitBox();
  // The visit to p5 leaves the bait box, so that go(6) enters it afresh and its clip has to be set
  // from the flags.
  go(5);
  go(6);
  EXPECT_EQ(clip("lock_num1").currentFrame(), 16) << "an open lock stands open";
  EXPECT_FALSE(h.get("num1", &game()).shown()) << "its taken reward stays hidden";
  tiles();
  go(11);
  EXPECT_EQ(clip("anim1").currentFrame(), 15);
  go(7);
  EXPECT_FALSE(h.get("rect1", &game()).shown()) << "a taken item is not offered again";
}

TEST_F(Kelpmoor, TheDoorEndsTheGameAgainWhenEnteredAfterTheKey) {
  play();
  game().Var.flag("clueseen8") = true;
  open(kGullCoffer);
  go(33);
  drop("key1", "anim6");
  h.advance(300);
  EXPECT_FALSE(h.reachable(inScene("back_btn"))) << "the door's opening holds the game's input";
  // This makes 1750 since the key was dropped: the door has reached frame 53 and the back arrow
  // works again, but the game has not ended yet.
  h.advance(1450);
  ASSERT_EQ(clip("anim6").currentFrame(), 53);
  h.click("back_btn");  // left before the game could end
  // The wait is longer than the door's delay before the ending, so an ending still pending after
  // the player left would show here as a change from p1.
  h.advance(600);
  EXPECT_EQ(scene(), "p1");
  go(33);
  EXPECT_EQ(clip("anim6").currentFrame(), 53);
  // The delay starts over on entry: after 490 the door's scene is still on show, and after 510 the
  // game has ended.
  h.advance(490);
  EXPECT_EQ(scene(), "p33");
  h.advance(20);
  EXPECT_EQ(scene(), "gover");
}

}  // namespace
}  // namespace kelpmoor::test
