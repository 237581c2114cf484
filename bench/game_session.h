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

// The window the benchmarks draw into: 1600 x 960 unless a benchmark sets another size first
// (a phone's 2400 x 1080).
struct ScreenSize {
  int width = 1600, height = 960;
};
inline ScreenSize& screen() {
  static ScreenSize s;
  return s;
}
// Reads "--size=WxH" from the command line, taking it out of argv.
inline void takeSizeArgument(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    int w = 0, h = 0;
    if (std::sscanf(argv[i], "--size=%dx%d", &w, &h) == 2 && w > 0 && h > 0)
      screen() = {w, h};
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

// SDL on the offscreen driver, the software renderer drawing into the window's own surface.
inline bool initSdl() {
  lw::frontend::returnLargeBlocksToTheSystem();  // as the app does
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
}

struct Window {
  SDL_Window* win = nullptr;
  SDL_Renderer* r = nullptr;
  Window() : Window(screen().width, screen().height) {}
  Window(int width, int height) {
    win = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) {
      std::fprintf(stderr, "bench: no SDL window: %s\n", SDL_GetError());
      std::abort();
    }
  }
  ~Window() {
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
};

// The renderer as the app sets it up: large art on its worker thread.
inline lw::frontend::RendererOptions rendererOptions() {
  lw::frontend::RendererOptions o;
  o.assetDir = lw::frontend::assetDir();
  o.artOnWorker = true;
  return o;
}

inline const lw::frontend::StageView& view() {
  static const lw::frontend::StageView v = lw::frontend::StageView::fit(
      lw::ScaleMode::ExactFit, 800, 480, screen().width, screen().height);
  return v;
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

// Shows every scene in turn, drawing each in full, and returns the one with the most draw items.
// The play head is moved directly: what counts here is what each scene puts on the screen.
inline int busiestScene(Game& game, lw::frontend::Renderer& renderer, std::size_t* items) {
  auto& g = game.root();
  int best = 1;
  std::size_t most = 0;
  for (int n : sceneNumbers(g)) {
    g.stopAt("p" + std::to_string(n));
    game.harness().advance(600);
    renderer.draw(game.harness().stage(), view(), true);
    renderer.finishArt();
    renderer.draw(game.harness().stage(), view(), true);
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
