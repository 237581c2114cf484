// Each game's order of play, read from its module: the walkthrough names every row's words in
// the order of the rows, and a play along the rows, as a player would act them out, reaches the
// score with the next step always the row played.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/game_config.h"
#include "engine/steps.h"
#include "harness/game_player.h"

namespace lw::test {
namespace {

using engine::GameConfig;
using engine::Step;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Empty when the walkthrough names each row's look at or after where it named the row before,
// in a paragraph that also names the row's thing and its room; else what it does not name. Side
// puzzles are looked for from the same place but move it on for no other row.
std::string unnamedInWalkthrough(const GameConfig& config) {
  const std::string text = lower(config.walkthrough);
  const auto paragraphAt = [&](std::size_t at) {
    const std::size_t from = text.rfind('\n', at);
    const std::size_t to = text.find('\n', at);
    return text.substr(from == std::string::npos ? 0 : from + 1,
                       to == std::string::npos ? std::string::npos : to - from);
  };
  std::size_t pos = 0;
  for (std::size_t i = 0; i < config.steps.rows.size(); ++i) {
    const Step& row = config.steps.rows[i];
    const std::string where = "row " + std::to_string(i + 1) + " (" + row.scene + ", '" +
                              row.look + "', '" + row.thing + "')";
    if (row.look.empty()) return where + " has no words";
    const int room = engine::roomOf(config, row.scene);
    const std::string roomWords = room ? lower(config.steps.rooms[std::size_t(room - 1)]) : "";
    const std::string look = lower(row.look), thing = lower(row.thing);
    // The room is named in the look's paragraph, or it is the room named last before the look.
    const auto inRoom = [&](std::size_t at, const std::string& para) {
      if (para.find(roomWords) != std::string::npos) return true;
      std::size_t last = std::string::npos, best = 0;
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t r = text.rfind(lower(config.steps.rooms[k]), at);
        if (r != std::string::npos && (last == std::string::npos || r > last)) last = r, best = k;
      }
      return last != std::string::npos && int(best) + 1 == room;
    };
    std::size_t at = text.find(look, pos);
    for (; at != std::string::npos; at = text.find(look, at + 1)) {
      const std::string para = paragraphAt(at);
      if (para.find(thing) != std::string::npos && inRoom(at, para)) break;
    }
    if (at == std::string::npos)
      return where + " is not named" + (roomWords.empty() ? "" : " with '" + roomWords + "'") +
             " after the row before";
    if (!row.extra) pos = at;
  }
  return {};
}

TEST(WalkthroughCheck, FindsRowsOutOfOrderOrWithoutTheirThingOrRoom) {
  GameConfig c;
  c.backTables = {{{5}, {6}, {}}};
  c.steps.rooms = {"hall", "loft", "shed"};
  c.walkthrough =
      "1. Hall: open the box and take the red key.\n"
      "2. Loft: the chest takes the key and gives a coin.\n"
      "EXTRA: in the hall the box also hides a gem.";
  const Step key = engine::pickUp("p5", "key1", "box", "red key");
  const Step chest = engine::dials("p6", "lock1", "coloropen1", "chest", "coin");
  Step gem = engine::pickUp("p5", "gem1", "box", "gem");
  gem.extra = true;
  struct Case {
    const char* what;
    std::vector<Step> rows;
    const char* unnamed;  // empty: the check passes
  };
  const Case cases[] = {
      {"in order", {key, chest}, ""},
      {"the same look for two rows", {key, engine::use("p5", "key1", "x", "box", "key"), chest}, ""},
      {"a side puzzle named at the end", {key, gem, chest}, ""},
      {"out of order", {chest, key}, "row 2 (p5, 'box', 'red key')"},
      {"the thing not named there", {engine::pickUp("p5", "key1", "box", "blue key")}, "row 1"},
      {"the wrong room", {engine::pickUp("p6", "key1", "box", "red key")}, "with 'loft'"},
      {"no words", {engine::visit("p5", "tf1")}, "has no words"},
  };
  for (const Case& k : cases) {
    c.steps.rows = k.rows;
    const std::string got = unnamedInWalkthrough(c);
    if (std::string(k.unnamed).empty()) {
      EXPECT_EQ(got, "") << k.what;
    } else {
      EXPECT_NE(got.find(k.unnamed), std::string::npos) << k.what << ": " << got;
    }
  }
}

class OrderOfPlay : public GamePlayer, public ::testing::WithParamInterface<const char*> {
 protected:
  OrderOfPlay() : GamePlayer(GetParam()) {}
};

TEST_P(OrderOfPlay, TheWalkthroughNamesEveryStepInOrder) {
  ASSERT_FALSE(steps().empty());
  EXPECT_EQ(unnamedInWalkthrough(game().config()), "");
}

TEST_P(OrderOfPlay, PlayedAlongItsStepsReachesTheScoreWithNoSidePuzzle) {
  play();
  playSteps();
  ASSERT_EQ(scene(), "gover");
  EXPECT_EQ(engine::nextStep(game()), nullptr);
  h.advance(2);
  EXPECT_GT(game().timeCount, 0);
  EXPECT_EQ(h.as<lw::TextField>("score_txt").text(),
            std::to_string(engine::GameTimeline::scoreFor(game().timeCount)));
  EXPECT_EQ(h.as<lw::TextField>("playTime_txt").text(),
            engine::GameTimeline::clockText(game().timeCount));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, OrderOfPlay, ::testing::Values("Game1", "Game2", "Game3"));

}  // namespace
}  // namespace lw::test
