// Whole plays of Kelpmoor, from the title to the score, and play again.

#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

// A later stretch uses items and clue flags left by the earlier ones, so the step methods must run
// in this order.
TEST_F(Kelpmoor, PlaysFromTheTitleToTheScoreAlongTheOrderOfPlay) {
  play();
  tiles();
  EXPECT_EQ(number("hittedNum1"), 4);
  seaGlass();
  EXPECT_EQ(number("hittedNum2"), 4);
  baitBox();
  EXPECT_TRUE(flag("clueseen1") && flag("coloropen1"));
  strongbox();
  EXPECT_TRUE(flag("tf1") && flag("clueseen2") && flag("clueseen3") && flag("coloropen2"));
  EXPECT_FALSE(inBar("paper1")) << "the strongbox takes the paper as it opens";
  board();
  EXPECT_TRUE(game().Var.cubvar());
  EXPECT_EQ(countInBar("board"), 1);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(flag("num" + std::to_string(n) + "Hitted")) << n;
  torch();
  EXPECT_TRUE(flag("clueseen5"));
  EXPECT_EQ(clip("anim3").currentFrame(), 23);
  glassFloat();
  EXPECT_TRUE(flag("clueseen6"));
  EXPECT_EQ(clip("anim4").currentFrame(), 89);
  hammer();
  pegs();
  EXPECT_TRUE(flag("clueseen7"));
  EXPECT_EQ(clip("anim5").currentFrame(), 116);
  ring();
  EXPECT_TRUE(flag("clueseen8"));
  EXPECT_EQ(countInBar("board"), 1) << "the board is back in the bar after its window";
  key();
  ASSERT_EQ(scene(), "gover");
  h.advance(2);
  EXPECT_GT(game().timeCount, 0);
  // The expected text is worked out from the game's own timeCount, so the test holds however long
  // the play took on the virtual clock.
  EXPECT_EQ(h.as<lw::TextField>("score_txt").text(),
            std::to_string(GameTimeline::scoreFor(game().timeCount)));
  // barItems keeps one entry even when no item is held, so 1 is the count of an empty bar.
  EXPECT_EQ(game().barItems.size(), 1u) << "nothing is left in the bar";
  // The store has no coloropen3, so 3 is skipped.
  for (int k : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(flag("coloropen" + std::to_string(k))) << k;
}

TEST_F(Kelpmoor, PlayAgainClearsThePlayButKeepsCubvarAndCanBeWonAgain) {
  play();
  wholePlay();
  ASSERT_EQ(scene(), "gover");
  playAgain();

  EXPECT_TRUE(game().Var.cubvar()) << "cubvar outlives play again";
  // The names come from the store itself, so a member added later is checked without a change
  // here. Only Boolean and Number members are compared.
  for (const auto& name : game().Var.names()) {
    if (name == "cubvar") continue;
    const auto type = game().Var.typeOf(name);
    if (type == lw::engine::VarStore::Type::Boolean) {
      EXPECT_FALSE(flag(name)) << name;
    } else if (type == lw::engine::VarStore::Type::Number) {
      EXPECT_EQ(number(name), 0) << name;
    }
  }
  EXPECT_EQ(game().barItems.size(), 1u);

  // The second play: everything is back where it was found.
  tiles();
  seaGlass();
  baitBox();
  strongbox();

  // With cubvar set, the first number pressed opens an empty board and stays in the bar.
  openBoardWith("num2");
  EXPECT_FALSE(flag("num2Hitted"));
  EXPECT_TRUE(inBar("num2"));
  EXPECT_FALSE(inScene("board.open1.num2").visible());
  // num2 is dragged on like the rest, since the press that opened the window left it in the bar.
  // board() cannot stand in for these lines: it counts on the first number being placed at once.
  for (const char* n : {"num1", "num2", "num3", "num4"}) use(n, "board.open1", 100);
  EXPECT_EQ(clip("board.open1").currentFrame(), 2);
  closeWindow();
  EXPECT_EQ(countInBar("board"), 1);

  torch();
  glassFloat();
  hammer();
  pegs();
  ring();
  key();
  EXPECT_EQ(scene(), "gover");
}

}  // namespace
}  // namespace kelpmoor::test
