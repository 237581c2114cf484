// The whole game from the title to the score along the path the clues force, with both graph
// boards solved on the way by moves found from their tables.

#include "dunwhistle_test_support.h"

namespace dunwhistle::test {
namespace {

class Playthrough : public DunwhistleTest {};

TEST_F(Playthrough, FromTitleToScore) {
  startPlay();

  // 1. Four tiles onto the tile board: it gives the first note.
  playSteps("rect1Taken", "rect4Hitted");
  EXPECT_EQ(number("hittedNum1"), 4);
  ASSERT_EQ(frameOf("anim1"), 13);
  playSteps("paper1Taken", "paper1Taken");
  EXPECT_TRUE(inBar("paper1"));

  // 2. Three stones into the standing stone: the second note.
  playSteps("round1Taken", "paper2Taken");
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
  playSteps("coloropen9", "clueseen2");
  EXPECT_TRUE(flag("coloropen9") && flag("clueseen2"));
  playSteps("coloropen2", "clueseen3");
  EXPECT_TRUE(flag("clueseen3"));
  playSteps("coloropen3", "clueseen4");
  EXPECT_TRUE(flag("clueseen4"));
  playSteps("coloropen4", "clueseen5");
  EXPECT_TRUE(flag("clueseen5"));
  playSteps("coloropen5", "axe1Taken");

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

  playSteps("coloropen6", "cap1Taken");

  // 5. The clay pot's clue, then the blue chest: the first note goes, the globe comes.
  playSteps("clueseen1", "clueseen1");
  EXPECT_TRUE(flag("tf1") && flag("clueseen1"));
  playSteps("coloropen1", "coloropen1");
  EXPECT_FALSE(inBar("paper1"));
  playSteps("ball1Taken", "ball1Taken");

  // 6. The birch box's clue, then the horn cabinet: the copper cap.
  playSteps("clueseen7", "clueseen7");
  EXPECT_TRUE(flag("clueseen7"));
  playSteps("coloropen7", "cap2Taken");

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
  playSteps("coloropen8", "coloropen8");
  EXPECT_FALSE(inBar("ball1"));
  playSteps("key1Taken", "key1Taken");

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
