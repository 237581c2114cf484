#pragma once

// A game as the benchmarks play it: the real module file on the headless harness, drawn by the
// app's renderer into a 1600 x 960 window of SDL's offscreen driver with the software renderer.
// The play itself is the games' own test fixtures (their players' moves: hotspots, arrows,
// pick-ups, drags), so what the benchmarks measure is a state a player reaches.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <malloc.h>
#include <time.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_window.h"
#include "dunwhistle_test_support.h"
#include "engine/game_timeline.h"
#include "frontend/app.h"
#include "frontend/renderer.h"
#include "harness/harness.h"
#include "kelpmoor_fixture.h"
#include "platform/platform.h"
#include "pogwarren_play.h"
#include "shell/game_catalog.h"

namespace bench {

// The renderer as the app sets it up: large art on its worker thread.
inline lw::frontend::RendererOptions rendererOptions() {
  lw::frontend::RendererOptions o;
  o.assetDir = lw::frontend::assetDir();
  o.artOnWorker = true;
  o.makeWithinMs = lw::frontend::kMakeWithinMs;
  // BENCH_CACHE_MB=N runs a benchmark with the picture cache's budget at N MB (to compare).
  if (const char* mb = std::getenv("BENCH_CACHE_MB")) o.cacheBytes = std::size_t(std::atoi(mb)) << 20;
  return o;
}

// Each game's fixture, opened up: the play to the first room, and moves that leave more items in
// the bar than it shows (5 of 4 slots, 7 of 6 in Dunwhistle).
class KelpmoorPlay : public kelpmoor::test::Kelpmoor {
 public:
  void TestBody() override {}
  lw::test::Harness& harness() { return h; }
  lw::engine::GameTimeline& root() { return game(); }
  void start() { play(); }
  void fillBar() {
    tiles();
    for (int k = 1; k <= 4; ++k) takeIn(11 + k, "round" + std::to_string(k));
  }
  void wholeGame() {
    play();
    wholePlay();
  }
};

class PogwarrenPlay : public pogwarren::test::Pogwarren {
 public:
  void TestBody() override {}
  lw::test::Harness& harness() { return h; }
  lw::engine::GameTimeline& root() { return game(); }
  void start() { play(); }
  void fillBar() {
    tiles();
    for (int k = 1; k <= 4; ++k) takeIn(9 + k, "round" + std::to_string(k));
  }
};

class DunwhistlePlay : public dunwhistle::test::DunwhistleTest {
 public:
  void TestBody() override {}
  lw::test::Harness& harness() { return h; }
  lw::engine::GameTimeline& root() { return game(); }
  void start() { startPlay(); }
  void fillBar() {
    for (int k = 1; k <= 4; ++k) takeIn(4 + k, "rect" + std::to_string(k));
    for (int k = 1; k <= 3; ++k) takeIn(18 + k, "round" + std::to_string(k));
  }
};

// One game behind one interface.
struct Game {
  virtual ~Game() = default;
  virtual lw::test::Harness& harness() = 0;
  virtual lw::engine::GameTimeline& root() = 0;
  virtual void start() = 0;
  virtual void fillBar() = 0;
};
template <class Play>
struct GameOf : Game {
  Play p;
  lw::test::Harness& harness() override { return p.harness(); }
  lw::engine::GameTimeline& root() override { return p.root(); }
  void start() override { p.start(); }
  void fillBar() override { p.fillBar(); }
};

inline const char* const kGames[] = {"kelpmoor", "dunwhistle", "pogwarren"};
// The game's module file, Game<slot>, by the slot of its descriptor.
inline std::string moduleOf(int game) {
  return "Game" + std::to_string(shell::gameNamed(kGames[game])->slot);
}

// The game loaded on a fresh harness (its title screen).
inline std::unique_ptr<Game> makeGame(int game) {
  switch (game) {
    case 0:
      return std::make_unique<GameOf<KelpmoorPlay>>();
    case 1:
      return std::make_unique<GameOf<DunwhistlePlay>>();
    default:
      return std::make_unique<GameOf<PogwarrenPlay>>();
  }
}

inline int barCount(lw::engine::GameTimeline& g) {
  return int(g.barItems.size()) - 1;
}

// The scene numbers of the game's play frames ("p1", "p2", ...).
inline std::vector<int> sceneNumbers(lw::engine::GameTimeline& g) {
  std::vector<int> out;
  for (int n = 1; n < 100; ++n)
    if (g.scene(n) && g.frameOf("p" + std::to_string(n)) > 0) out.push_back(n);
  return out;
}

// Draws the whole stage with every picture made, the large ones on the worker included.
inline void drawInFull(Game& game, lw::frontend::Renderer& renderer) {
  renderer.draw(game.harness().stage(), view(), true);
  renderer.finishArt();
  renderer.draw(game.harness().stage(), view(), true);
}

// Shows every scene in turn, drawing each in full, and returns the one with the most draw items.
// The play head is moved directly: what counts here is what each scene puts on the screen.
inline int busiestScene(Game& game, lw::frontend::Renderer& renderer, std::size_t* items) {
  auto& g = game.root();
  int best = 1;
  std::size_t most = 0;
  for (int n : sceneNumbers(g)) {
    g.stopAt("p" + std::to_string(n));
    game.harness().advance(600);
    drawInFull(game, renderer);
    if (renderer.stats().items > most) {
      most = renderer.stats().items;
      best = n;
    }
  }
  if (items) *items = most;
  return best;
}

// The bar full and glowing (every item and the left arrow lit, as hovering lights them) and one
// tween always running: the newest item bobbing in its slot, back and forth. The tween is the
// module's own (made in its scope), so unloading the module ends it as it ends the game's.
struct Busy {
  std::shared_ptr<std::function<void(bool)>> bob;
};
inline Busy makeBusy(Game& game) {
  auto& g = game.root();
  for (std::size_t i = 1; i < g.barItems.size(); ++i) g.addGlow(g.barItems[i].get());
  if (auto* arrow = game.harness().find("Lbtn", &g)) g.addGlow(arrow);
  Busy b;
  if (g.barItems.size() < 2) return b;
  std::weak_ptr<lw::DisplayObject> item = g.barItems.back();
  lw::Runtime* rt = &game.harness().rt();
  b.bob = std::make_shared<std::function<void(bool)>>();
  std::weak_ptr<std::function<void(bool)>> weak = b.bob;
  *b.bob = [rt, item, weak](bool up) {
    auto obj = item.lock();
    if (!obj) return;
    rt->tween(
        obj,
        lw::TweenSpec{
            {{"y", up ? -12.0 : 0.0}}, 0.5, lw::Ease::QuadOut, std::nullopt, nullptr, [weak, up] {
              if (auto f = weak.lock()) (*f)(!up);
            }});
  };
  rt->withScope(g.scope(), [&] { (*b.bob)(true); });
  return b;
}

// What the game benchmarks measure: the game started, more items in the bar than it shows, its
// busiest scene on the screen and the bar busy.
struct BusiestScene {
  int scene = 1;
  std::size_t items = 0;  // draw items of the scene drawn in full
  Busy busy;
};
inline BusiestScene showBusiestScene(Game& game, lw::frontend::Renderer& renderer) {
  game.start();
  game.fillBar();
  BusiestScene b;
  b.scene = busiestScene(game, renderer, &b.items);
  game.root().stopAt("p" + std::to_string(b.scene));
  game.harness().advance(600);
  b.busy = makeBusy(game);
  return b;
}

inline double nowUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}
inline double cpuUs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The calling thread's own CPU time: what a frame cost its thread, whatever else the machine runs.
inline double threadCpuUs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The value at fraction q of the sorted samples (nearest rank).
inline double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = std::size_t(q * double(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Resident memory now and at its peak, in kB (from /proc/self/status).
inline long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
  return -1;
}
// Bytes the allocator has handed out and not had back.
inline double heapInUse() {
  return double(mallinfo2().uordblks);
}

}  // namespace bench
