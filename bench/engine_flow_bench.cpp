// The game flow at work in the engine's fixture game, headless on the virtual clock: loading the
// module (its sounds are made as it loads), a play's init, a scene change between a room and a
// close-up, a clock tick, and a move of the walkthrough's thumb. Beside them, the bare frame of
// the same scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/game_timeline.h"
#include "harness/harness.h"
#include "platform/synth.h"

namespace {

using lw::test::Harness;

lw::test::HarnessOptions options() {
  lw::test::HarnessOptions o;
  o.moduleDir = Harness::binDir() + "/engine-test-modules";
  return o;
}

struct Play {
  Play() : h(options()) {
    root = h.loadModule("Game1").content();
    h.advance(2);
    h.press("playbtn");
  }
  Harness h;
  lw::Clip* root = nullptr;
};

void BM_LoadAndUnloadModule(benchmark::State& state) {
  Harness h(options());
  for (auto _ : state) {
    auto& loader = h.loadModule("Game1");
    loader.unloadAndStop();
    h.advance(1);
  }
}
BENCHMARK(BM_LoadAndUnloadModule)->Unit(benchmark::kMillisecond);

// What of the load is the making of the game's sounds.
void BM_MakeTheGamesSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lw::synth::makeGameSounds(lw::synth::Theme{}));
}
BENCHMARK(BM_MakeTheGamesSounds)->Unit(benchmark::kMillisecond);

void BM_BareFrameInARoom(benchmark::State& state) {
  Play p;
  for (auto _ : state) p.h.frames(1);
}
BENCHMARK(BM_BareFrameInARoom);

void BM_InitOfAPlay(benchmark::State& state) {
  Play p;
  for (auto _ : state) p.root->stopAt("init");
}
BENCHMARK(BM_InitOfAPlay);

void BM_RoomToCloseUpAndBack(benchmark::State& state) {
  Play p;
  for (auto _ : state) {
    p.root->stopAt("p5");
    p.root->stopAt("p1");
  }
}
BENCHMARK(BM_RoomToCloseUpAndBack);

void BM_HotspotPressAndBackClick(benchmark::State& state) {
  Play p;
  p.h.press("hit1");
  const lw::Point back = p.h.pointOn(p.h.get("back_btn"));
  p.h.click(back);
  for (auto _ : state) {
    p.h.press("hit1");
    p.h.click(back);
  }
}
BENCHMARK(BM_HotspotPressAndBackClick);

void BM_ClockTick(benchmark::State& state) {
  Play p;
  auto* game = dynamic_cast<lw::engine::GameTimeline*>(p.root);
  for (auto _ : state) game->tickClock();
}
BENCHMARK(BM_ClockTick);

void BM_WalkthroughThumbMove(benchmark::State& state) {
  Play p;
  p.h.click("walkthrough");
  p.h.advance(1000);
  p.h.click("walkBg.textBtn");
  p.h.advance(1000);
  const lw::Point at = p.h.pointOn(p.h.get("walk.thumb"));
  p.h.press(at);
  double dy = 0;
  for (auto _ : state) {
    dy = dy > 200 ? 0 : dy + 7;
    p.h.move({at.x, at.y + dy});
  }
}
BENCHMARK(BM_WalkthroughThumbMove);

}  // namespace

BENCHMARK_MAIN();
