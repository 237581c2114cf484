#pragma once

// A harness with the engine's fixture game loaded through the module loader, and the few steps
// every engine test takes: wait for a screen's wiring, start a play, read what the module shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace lw::engine::test {

using lw::test::Harness;
using lw::test::HarnessOptions;

inline HarnessOptions fixtureOptions() {
  HarnessOptions o;
  o.moduleDir = Harness::binDir() + "/engine-test-modules";
  return o;
}

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(const std::string& module = "Game1") : h(fixtureOptions()) {
    loader = &h.loadModule(module);
  }

  GameTimeline& game() const {
    auto* g = dynamic_cast<GameTimeline*>(loader->content());
    if (!g) throw std::runtime_error("the fixture module is not loaded");
    return *g;
  }
  std::string scene() const { return game().currentFrameLabel(); }
  int frame() const { return game().currentFrame(); }

  // The screens wire their buttons 1 ms after they are entered.
  void settle() { h.advance(2); }
  // Title -> play: the play starts in "p1".
  void startPlay() {
    settle();
    h.press("playbtn");
    ASSERT_EQ(scene(), "p1");
  }
  // From a play to the game-over screen, wired.
  void endPlay() {
    game().endGame();
    settle();
    ASSERT_EQ(scene(), "gover");
  }
  // Game over -> play again -> instructions -> a new play.
  void playAgain() {
    h.press("playAgain");
    ASSERT_EQ(scene(), "start");
    settle();
    h.press("nextbtn");
    ASSERT_EQ(scene(), "p1");
  }

  std::string text(std::string_view path) const { return h.as<lw::TextField>(path).text(); }
  int muteFrame() const { return h.as<lw::Clip>("walkBg.mute").currentFrame(); }

  // How many times a sound was started since record `from`.
  int plays(std::string_view name, std::size_t from = 0) const {
    auto names = h.played(from);
    return int(std::count(names.begin(), names.end(), name));
  }
  bool musicPlaying() {
    bool playing = false;
    h.rt().withScope(loader->moduleScope(), [&] { playing = h.rt().audio().isPlaying("bgsnd"); });
    return playing;
  }
  std::size_t mark() const { return h.sounds().size(); }

  Harness h;
  lw::ModuleLoader* loader = nullptr;
};

}  // namespace lw::engine::test
