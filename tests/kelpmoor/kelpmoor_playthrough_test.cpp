#include <gtest/gtest.h>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace {

using lw::test::Harness;

TEST(KelpmoorSmoke, LoadsAndStartsPlay) {
  Harness h;
  auto& loader = h.loadModule("Game1");
  auto* g = dynamic_cast<lw::engine::GameTimeline*>(loader.content());
  ASSERT_NE(g, nullptr);
  h.advance(2);
  h.press("playbtn");
  EXPECT_EQ(g->currentFrameLabel(), "p1");
}

}  // namespace
