// The hand and the bar at work in the engine's fixture game, headless on the virtual clock: a
// frame with the bar full and an arrow held, a drop resolved against the scene's rules, and a
// whole pick-up (flight, filing, removal). Each beside the bare frame of the same scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace {

using lw::test::Harness;

struct Play {
  Play() : h(options()) {
    root = h.loadModule("Game1").content();
    h.advance(2);
    h.press("playbtn");
    h.advance(2);
  }
  static lw::test::HarnessOptions options() {
    lw::test::HarnessOptions o;
    o.moduleDir = Harness::binDir() + "/engine-test-modules";
    return o;
  }
  void take(const char* item) {
    h.click(*root->find(item));
    h.advance(501);
  }
  Harness h;
  lw::Clip* root = nullptr;
};

void BM_BareFrame(benchmark::State& state) {
  Play p;
  p.root->stopAt("p20");
  for (auto _ : state) p.h.frames(1);
}
BENCHMARK(BM_BareFrame);

void BM_FrameWithFullBarScrolling(benchmark::State& state) {
  Play p;
  p.root->stopAt("p20");
  for (const char* item :
       {"rect1", "rect2", "rect3", "round1", "round2", "paper1", "tor1", "ball1"})
    p.take(item);
  p.h.move(p.h.pointOn(p.h.get("invMc.Lbtn")));
  for (auto _ : state) p.h.frames(1);
}
BENCHMARK(BM_FrameWithFullBarScrolling);

void BM_DropResolvedAgainstTheRules(benchmark::State& state) {
  Play p;
  p.root->stopAt("p20");
  p.take("rect1");
  p.root->stopAt("p21");
  auto& item = p.h.get("invMc.mc.rect1");
  for (auto _ : state) p.h.drag(item, lw::Point{650, 120}, 1);
}
BENCHMARK(BM_DropResolvedAgainstTheRules);

void BM_PickUpFlightAndRemoval(benchmark::State& state) {
  Play p;
  auto* game = dynamic_cast<lw::engine::GameTimeline*>(p.root);
  if (!game) {
    state.SkipWithError("the fixture game is not loaded");
    return;
  }
  for (auto _ : state) {
    game->stopAt("p22");
    game->stopAt("p20");  // a fresh shelf
    p.h.click(*game->find("rect1"));
    p.h.advance(501);
    game->removeBarItem("rect1");
    state.PauseTiming();
    game->Var.flag("rect1Taken") = false;  // so that the next round takes it again
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickUpFlightAndRemoval);

}  // namespace

BENCHMARK_MAIN();
