// The order of play read against the fixture game's flag store: when a row counts as done, which
// row comes next, and which room a scene belongs to.

#include <gtest/gtest.h>

#include "engine/steps.h"
#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

using Steps = EngineTest;

TEST_F(Steps, ARowIsDoneOnceItsFlagIsSetAndARowOnAnUndeclaredFlagNeverIs) {
  startPlay();
  struct Case {
    const char* what;
    Step row;
    const char* setFlag;  // null: none the row would read
    bool doneAfter;
  };
  const Case cases[] = {
      {"a pick-up reads <item>Taken", pickUp("p5", "rect1"), "rect1Taken", true},
      {"a use reads <item>Hitted by default", use("p7", "rect1", "door1", "door", "square"),
       "rect1Hitted", true},
      {"a use reads the flag it names", use("p7", "rect2", "door1", "door", "square", "tf1"),
       "tf1", true},
      {"a use with its own flag ignores <item>Hitted",
       use("p7", "rect1", "door1", "door", "square", "clueseen2"), "rect1Hitted", false},
      {"a visit reads its flag", visit("p6", "clueseen1"), "clueseen1", true},
      {"a flag the game does not hold", visit("p6", "noSuchFlag"), nullptr, false},
      {"the end is the game-over screen, not a flag", endIn("p7", "door"), nullptr, false},
  };
  for (const Case& c : cases) {
    game().Var.resetForNewPlay();
    EXPECT_FALSE(stepDone(c.row, game())) << c.what << ", before";
    if (c.setFlag) game().Var.flag(c.setFlag) = true;
    EXPECT_EQ(stepDone(c.row, game()), c.doneAfter) << c.what;
  }
  endPlay();
  EXPECT_TRUE(stepDone(endIn("p7", "door"), game()));
}

TEST_F(Steps, TheNextStepIsTheFirstRowNotYetDoneInTheGamesOrder) {
  startPlay();
  const auto& rows = game().config().steps.rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(nextStep(game()), &rows[0]);
  // A later row done out of order leaves the first one next.
  game().Var.flag("clueseen1") = true;
  EXPECT_EQ(nextStep(game()), &rows[0]);
  game().Var.flag("rect1Taken") = true;
  EXPECT_EQ(nextStep(game()), nullptr);
  game().Var.flag("clueseen1") = false;
  EXPECT_EQ(nextStep(game()), &rows[1]);
}

TEST_F(Steps, EveryScenesRoomComesFromTheBackTables) {
  const struct {
    const char* scene;
    int room;
  } cases[] = {{"p1", 1}, {"p3", 3}, {"p5", 1}, {"p6", 1}, {"p7", 2}, {"p9", 3},
               {"p10", 0} /* the zoom window */, {"gover", 0}, {"p", 0}, {"p4x", 0}};
  for (const auto& c : cases) EXPECT_EQ(roomOf(game().config(), c.scene), c.room) << c.scene;
}

}  // namespace
}  // namespace lw::engine::test
