/*
 * Feeds GameTimeline small, partly wrong scene tables and checks what it logs, which scenes it
 * keeps and which frames the labels end up on. In these tables init is frame 3 and p5 frame 8, so
 * a scene's frame is its number plus 3.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

GameConfig tinyGame() {
  GameConfig c;
  c.title = "Tiny";
  c.goverFrame = 10;
  c.backTables = {{{5}, {}, {}}};
  c.scenes = {{.number = 1, .kind = SceneKind::Room, .firstHotspot = 1},
              {.number = 5, .kind = SceneKind::CloseUp}};
  return c;
}

// Mistakes in a game's tables are logged and left out; the frames the flow relies on stay put.
TEST(GameConfigCheck, BadScenesAreLeftOutAndLogged) {
  // Created before the timeline, whose constructor does the checking and logging.
  Harness h;
  GameConfig c = tinyGame();
  c.scenes.push_back({.number = 0, .kind = SceneKind::CloseUp});
  c.scenes.push_back({.number = 5, .kind = SceneKind::Zoom});
  c.scenes.push_back({.number = 9, .kind = SceneKind::Room});
  auto game = std::make_shared<GameTimeline>(c);
  EXPECT_TRUE(h.logged("scene p0 has no frame"));
  EXPECT_TRUE(h.logged("scene p5 is declared twice"));
  EXPECT_TRUE(h.logged("p9 is declared a room"));
  EXPECT_EQ(game->frameOf("init"), 3);
  EXPECT_EQ(game->frameOf("p5"), 8);
  // Of two declarations of p5 the first one wins, so the Zoom added later has no effect.
  EXPECT_EQ(game->scene(5)->kind, SceneKind::CloseUp);
  EXPECT_EQ(game->scene(0), nullptr);
  EXPECT_EQ(game->frameOf("gover"), 10);
}

TEST(GameConfigCheck, AGameOverFrameInsideTheScenesMovesAfterThem) {
  Harness h;
  GameConfig c = tinyGame();
  c.goverFrame = 6;
  auto game = std::make_shared<GameTimeline>(c);
  EXPECT_TRUE(h.logged("does not follow the last scene frame"));
  // The last scene, p5, is on frame 8, so gover moves from 6 to 9.
  EXPECT_EQ(game->frameOf("gover"), 9);
  EXPECT_EQ(game->frameOf("p5"), 8);
}

}  // namespace
}  // namespace lw::engine::test
