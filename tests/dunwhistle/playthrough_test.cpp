// The whole game from the title to the score along the path the clues force, with both graph
// boards solved on the way by moves found from their tables.

#include "dunwhistle_test_support.h"

namespace dunwhistle::test {
namespace {

class Playthrough : public DunwhistleTest {};

TEST_F(Playthrough, FromTitleToScore) {
  startPlay();

  // 1. Four tiles onto the tile board: it gives the first note.
  takeIn(5, "rect1");
  takeIn(6, "rect2");
  takeIn(7, "rect3");
  takeIn(8, "rect4");
  go(9);
  for (const char* r : {"rect1", "rect2", "rect3", "rect4"}) drop(r, "anim1");
  EXPECT_EQ(number("hittedNum1"), 4);
  h.advance(1000);
  ASSERT_EQ(frameOf("anim1"), 13);
  take("anim1.paper1");
  EXPECT_TRUE(inBar("paper1"));

  // 2. Three stones into the standing stone: the second note.
  takeIn(19, "round1");
  takeIn(20, "round2");
  takeIn(21, "round3");
  go(22);
  for (const char* r : {"round1", "round2", "round3"}) drop(r, "round_mc");
  h.advance(1000);
  take("round_mc.paper2");
  EXPECT_TRUE(inBar("paper2"));

  // 3. The signal table: the tapestry's clue, and the swap board solved.
  go(11);
  EXPECT_TRUE(flag("clueseen9"));
  auto swaps = solveGraph(swapBoardTables());
  EXPECT_TRUE(std::any_of(swaps.begin(), swaps.end(), [](const GraphMove& m) { return m.second; }))
      << "the way found goes over the crossing node";
  playGraph("swapgraph", swaps, false);
  EXPECT_TRUE(flag("star3Hitted"));
  h.advance(1000);
  EXPECT_EQ(frameOf("swapgraph"), GraphPuzzle::kEndFrame);

  // The chain of locks, each opened with the combination the last one showed.
  openLock(12, "lock9", {2, 2, 2, 1, 1, 1, 1, 1, 1});
  EXPECT_TRUE(flag("coloropen9") && flag("clueseen2"));
  openLock(13, "lock2", {2, 3, 8, 7, 5});
  EXPECT_TRUE(flag("clueseen3"));
  openLock(14, "lock3", {3, 4, 1, 2});
  EXPECT_TRUE(flag("clueseen4"));
  openLock(15, "lock4", {3, 4, 2});
  EXPECT_TRUE(flag("clueseen5"));
  openLock(16, "lock5", {1, 2, 3, 2});
  take("lock5.axe1");

  // 4. The slide board solved before its clue does nothing; the axe breaks the hatch and sets
  // the clue; a step away and back then finishes the board.
  go(17);
  auto slide = solveGraph(slideBoardTables());
  playGraph("slidegraph", slide, true);
  EXPECT_FALSE(flag("star1Hitted"));
  drop("axe1", "anim2");
  h.advance(1500);
  EXPECT_TRUE(flag("clueseen6"));
  auto& hubNeighbour = [&]() -> lw::DisplayObject& {
    for (int k = 1; k <= 20; ++k) {
      auto& t = h.get("slidegraph.b" + std::to_string(k));
      if (int(t.get("pos")) == 3) return t;
    }
    throw std::runtime_error("no token on node 3");
  }();
  h.click(hubNeighbour);
  h.advance(300);
  h.click(hubNeighbour);
  h.advance(300);
  EXPECT_TRUE(flag("star1Hitted"));
  EXPECT_FALSE(inBar("paper2")) << "the solved slide board takes the second note";
  h.advance(1000);
  EXPECT_FALSE(h.get("slidegraph.rect2").visible())
      << "rect2 was taken before: its reward stays hidden";

  openLock(18, "lock6", {2, 4, 1, 3});
  take("lock6.cap1");

  // 5. The clay pot's clue, then the sea chest: the first note goes, the globe comes.
  go(20);
  click("box1");
  h.advance(500);
  EXPECT_TRUE(flag("tf1") && flag("clueseen1"));
  openLock(10, "lock1", {8, 4, 3, 4});
  EXPECT_FALSE(inBar("paper1"));
  take("lock1.ball1");

  // 6. The birch box's clue, then the horn locker: the copper cap.
  go(19);
  click("box2");
  h.advance(500);
  EXPECT_TRUE(flag("clueseen7"));
  openLock(23, "lock7", {1, 2, 4, 3});
  take("lock7.cap2");

  // 7. The wind globe, seen near: clasp, brass cap, copper cap.
  const std::string from = scene();
  h.press(barItem("ball1"));
  ASSERT_EQ(scene(), "p29");
  h.release(lw::Point{400, 240});
  click("box3");
  h.advance(500);
  ASSERT_EQ(frameOf("board2"), 8);
  drop("cap1", "board2");
  h.advance(500);
  ASSERT_EQ(frameOf("board2"), 18);
  drop("cap2", "board2");
  h.advance(2000);
  EXPECT_EQ(frameOf("board2"), 47);
  EXPECT_TRUE(flag("clueseen8"));
  press("closebtn");
  EXPECT_EQ(scene(), from);

  // 8. The strongbox: the globe goes, the key comes.
  openLock(24, "lock8", {3, 2, 1, 1, 2, 3});
  EXPECT_FALSE(inBar("ball1"));
  take("lock8.key1");

  // 9. The key in the gate: the end, 300 ms after the gate's last frame.
  go(25);
  drop("key1", "anim3.boy1");
  EXPECT_TRUE(flag("key1Hitted"));
  for (int i = 0; i < 200 && frameOf("anim3.boy1") < 41; ++i) h.advance(5);
  ASSERT_EQ(frameOf("anim3.boy1"), 41);
  h.advance(295);
  EXPECT_EQ(scene(), "p25");
  h.advance(10);
  ASSERT_EQ(scene(), "gover");
  h.advance(2);
  EXPECT_EQ(h.as<lw::TextField>("score_txt").text(), std::to_string(int(number("gameScore"))));
  EXPECT_GT(number("gameScore"), 0);
}

}  // namespace
}  // namespace dunwhistle::test
