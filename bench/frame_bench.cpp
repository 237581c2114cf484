// The cost of a frame: a busy stage (a room, 32 pictures, text, a glow on two of them, one
// tween always running) drawn at 1600 x 960 by the software renderer on SDL's offscreen driver,
// beside an empty frame (clear and present) in the same run. Also the synthesiser's cost for a
// whole game library.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench_main.h"
#include "frontend/app.h"
#include "frontend/renderer.h"
#include "frontend/svg.h"
#include "platform/platform.h"
#include "platform/synth.h"

namespace {

using namespace lw;
using lw::frontend::Renderer;
using lw::frontend::StageView;

using bench::Window;

RuntimeOptions quiet() {
  RuntimeOptions o;
  o.logToStderr = false;
  return o;
}

// A scene as the games show one: the room, items lying about, the bar with items, the clock and
// a line of text, two glowing items, and one item flying back and forth.
void buildBusyStage(Runtime& rt, bool withTween) {
  Container& c = rt.stage().content();
  c.addChild(std::make_shared<Art>("room", "room.svg", Rect::of(0, 0, 800, 480)));
  const char* symbols[3] = {"key.svg", "gem.svg", "book.svg"};
  for (int i = 0; i < 24; ++i) {
    auto item = std::make_shared<Container>("item" + std::to_string(i));
    item->addChild(std::make_shared<Art>("pic", symbols[i % 3], Rect::of(0, 0, 60, 60)));
    item->setPosition(40 + (i % 8) * 90, 60 + (i / 8) * 95);
    c.addChild(item);
  }
  auto bar = std::make_shared<Container>("invMc");
  bar->addChild(std::make_shared<Shape>("barBg", Shape::Kind::RoundRect, Rect::of(80, 400, 640, 72),
                                        0x1A1410, 0.8));
  for (int i = 0; i < 8; ++i) {
    auto slot = std::make_shared<Container>("slot" + std::to_string(i));
    slot->addChild(std::make_shared<Art>("pic", symbols[(i + 1) % 3], Rect::of(0, 0, 56, 56)));
    slot->setPosition(100 + i * 76, 408);
    if (i == 2 || i == 5) {
      GlowFilter g;
      g.blurX = g.blurY = 7;
      g.strength = 3;
      g.inner = true;
      slot->setFilters({g});
    }
    bar->addChild(slot);
  }
  c.addChild(bar);
  auto clock =
      std::make_shared<TextField>("clock", Rect::of(690, 44, 100, 30), "03:27", 22, 0xFFFFFF);
  clock->setBold(true);
  c.addChild(clock);
  auto note = std::make_shared<TextField>(
      "note", Rect::of(20, 44, 500, 60),
      "The drawer is locked. Four symbols are carved on its front.", 16, 0xF0E6D0);
  note->setMultiline(true);
  c.addChild(note);
  auto flyer = std::make_shared<Container>("flyer");
  flyer->addChild(std::make_shared<Art>("pic", "key.svg", Rect::of(0, 0, 60, 60)));
  flyer->setPosition(100, 300);
  c.addChild(flyer);
  if (withTween) {
    auto fly = std::make_shared<std::function<void(bool)>>();
    std::weak_ptr<std::function<void(bool)>> weakFly = fly;
    *fly = [&rt, flyer, weakFly](bool right) {
      rt.tween(flyer, TweenSpec{{{"x", right ? 650.0 : 100.0}},
                                2.0,
                                Ease::QuadOut,
                                std::nullopt,
                                nullptr,
                                [weakFly, right] {
                                  if (auto f = weakFly.lock()) (*f)(!right);
                                }});
    };
    (*fly)(true);
    // The runtime holds the tween, the tween only a weak reference to the chain.
    static std::vector<std::shared_ptr<std::function<void(bool)>>> keep;
    keep.push_back(fly);
  }
}

lw::frontend::RendererOptions options() {
  lw::frontend::RendererOptions o;
  o.assetDir = BENCH_ART;
  o.fontDir = lw::frontend::assetDir() + "fonts";
  return o;
}

void BM_EmptyFrame(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(w.r, 0, 0, 0, 255);
    SDL_RenderClear(w.r);
    SDL_RenderPresent(w.r);
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// One frame as the app runs it: the runtime advances one frame tick (so the tween moves every
// time), the renderer draws what changed, present.
void BM_BusyFrame(benchmark::State& state) {
  Window w;
  Runtime rt(quiet());
  buildBusyStage(rt, true);
  Renderer renderer(w.r, options());
  renderer.draw(rt.stage(), bench::view());  // pictures are made once, at the first frame
  std::size_t drawn = 0, items = 0;
  for (auto _ : state) {
    rt.advanceFrame();
    if (renderer.draw(rt.stage(), bench::view())) SDL_RenderPresent(w.r);
    drawn += renderer.stats().drawn;
    items = renderer.stats().items;
  }
  state.counters["items"] = double(items);
  state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The same stage with nothing moving: the renderer finds nothing changed and presents nothing.
void BM_BusyFrameStill(benchmark::State& state) {
  Window w;
  Runtime rt(quiet());
  buildBusyStage(rt, false);
  Renderer renderer(w.r, options());
  renderer.draw(rt.stage(), bench::view());
  for (auto _ : state) {
    rt.advance(1000.0 / 60);
    if (renderer.draw(rt.stage(), bench::view())) SDL_RenderPresent(w.r);
  }
}
BENCHMARK(BM_BusyFrameStill)->Unit(benchmark::kMicrosecond);

// For comparison: the busy stage drawn in full every frame (from cached pictures).
void BM_BusyFrameFullRedraw(benchmark::State& state) {
  Window w;
  Runtime rt(quiet());
  buildBusyStage(rt, true);
  Renderer renderer(w.r, options());
  renderer.draw(rt.stage(), bench::view());
  for (auto _ : state) {
    rt.advanceFrame();
    renderer.invalidate();
    renderer.draw(rt.stage(), bench::view());
    SDL_RenderPresent(w.r);
  }
}
BENCHMARK(BM_BusyFrameFullRedraw)->Unit(benchmark::kMicrosecond);

// The first frame of the busy stage: every picture rasterised.
void BM_BusyStageFirstFrame(benchmark::State& state) {
  Window w;
  Runtime rt(quiet());
  buildBusyStage(rt, false);
  for (auto _ : state) {
    Renderer renderer(w.r, options());
    renderer.draw(rt.stage(), bench::view());
    SDL_RenderPresent(w.r);
  }
}
BENCHMARK(BM_BusyStageFirstFrame)->Unit(benchmark::kMillisecond);

// One full-screen room picture rasterised from its SVG at a width of state.range(0) pixels (the
// height in the stage's proportions): what a first visit pays, and what a coarse first picture
// made at a fraction of the size saves.
void BM_RasteriseRoom(benchmark::State& state) {
  std::ifstream f(std::string(BENCH_ART) + "/room.svg", std::ios::binary);
  std::ostringstream text;
  text << f.rdbuf();
  std::string svg = text.str();
  int w = int(state.range(0)), h = w * 9 / 20;
  for (auto _ : state) SDL_FreeSurface(lw::frontend::rasteriseSvg(svg, w, h));
}
BENCHMARK(BM_RasteriseRoom)->Arg(2400)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

// Every cue and the tune of one theme made from nothing (gameSounds keeps each theme's library
// once made, so calling it again would only measure a lookup).
void BM_SynthesiseGameSounds(benchmark::State& state) {
  synth::Theme theme;
  for (auto _ : state) {
    for (const char* name : {"button", "catch", "drop", "dropfail", "click", "collect"})
      benchmark::DoNotOptimize(synth::cue(name, theme));
    benchmark::DoNotOptimize(synth::toSoundData(synth::backgroundMusic(theme), 0.45));
  }
}
BENCHMARK(BM_SynthesiseGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv);
}
