#pragma once

// The real shell on a headless harness, with the probe modules as its game files.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "harness/harness.h"
#include "shell/app_root.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/shell.h"
#include "shell/wait_clip.h"

namespace shell::test {

class ShellTest : public ::testing::Test {
 protected:
  // Makes the harness and the root (its constructor runs); attach() shows its first frame.
  // moduleDir: where the games are found; empty: the probe modules.
  void make(bool simulatedAds = true, const std::string& moduleDir = {}) {
    // A root made before belongs to the runtime made before: both go first, in that order.
    rootPtr.reset();
    h.reset();
    Data::resetForTest();
    lw::test::HarnessOptions o;
    o.simulatedAds = simulatedAds;
    o.moduleDir =
        moduleDir.empty() ? lw::test::Harness::binDir() + "/shell-test-modules" : moduleDir;
    h = std::make_unique<lw::test::Harness>(o);
    rootPtr = std::dynamic_pointer_cast<AppRoot>(createRoot());
    ASSERT_TRUE(rootPtr);
  }
  void attach() { h->attach(rootPtr); }
  void start(bool simulatedAds = true) {
    make(simulatedAds);
    attach();
  }

  AppRoot& root() { return *rootPtr; }
  GameSelector& selector() { return *root().gameSelector(); }
  PauseOverlay& pause() { return *root().pauseOverlay(); }
  WaitClip& wait() { return *root().waitClip(); }

  // From the intro to the selection screen.
  void toSelection() {
    h->click("nextbtn");
    h->advance(10);
    ASSERT_EQ(selector().currentFrame(), GameSelector::kSelectionFrame);
  }
  // Chooses game 1, 2 or 3 and lets its module load.
  void choose(int n) {
    h->click("b" + std::to_string(n));
    loaded();
  }
  // Loading completes just after the next frame tick.
  void loaded() {
    h->frames(1);
    h->advance(1);
  }
  lw::ModuleLoader* loaderIn(int n) { return selector().slot(n); }
  lw::Clip* game(int n) {
    auto* l = loaderIn(n);
    return l ? l->content() : nullptr;
  }

  std::size_t adCallsStartingWith(std::string_view prefix, std::size_t from = 0) const {
    const auto& calls = h->adCalls();
    return std::count_if(calls.begin() + std::min(from, calls.size()), calls.end(),
                         [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  std::size_t soundRecords(lw::SoundRecord::Kind kind, std::size_t from = 0) const {
    const auto& s = h->sounds();
    return std::count_if(s.begin() + std::min(from, s.size()), s.end(),
                         [&](const lw::SoundRecord& r) { return r.kind == kind; });
  }
  std::size_t logCount(std::string_view line) const {
    return std::count(h->log().begin(), h->log().end(), std::string(line));
  }

  std::unique_ptr<lw::test::Harness> h;
  std::shared_ptr<AppRoot> rootPtr;
};

// Whether `hit` is `obj` or inside it.
inline bool within(const lw::DisplayObject* hit, const lw::DisplayObject& obj) {
  for (auto* o = hit; o; o = o->parent())
    if (o == &obj) return true;
  return false;
}

inline constexpr const char* kNoAds = "AdMob won't work on this platform!";

}  // namespace shell::test
