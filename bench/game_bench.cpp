// The games' own figures, each beside its floor in the same run:
//
// - a frame (runtime tick, drawing, present) in each game's busiest scene with the bar full and
//   glowing and a tween running, at 1600 x 960 with the software renderer: median, 99th
//   percentile and the slowest frame, beside an empty frame (clear and present);
// - loading a module to its first drawn title frame, with the picture cache empty (the first
//   visit) and filled (a later one), and unloading it;
// - a tap or a hover and the frame that shows its answer: how many frames later, how long after;
// - memory over 200 load/home cycles through the shell.
//
// Figures are wall time per frame on a machine that may be busy; the cpu_ counters are the
// process's CPU time for the same frames.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include "bench_main.h"
#include "frontend/input.h"
#include "game_session.h"

namespace {

using namespace bench;

void reportFrames(benchmark::State& state, const std::vector<double>& wall,
                  const std::vector<double>& cpu) {
  state.counters["p50_us"] = quantile(wall, 0.5);
  state.counters["p99_us"] = quantile(wall, 0.99);
  state.counters["max_us"] = quantile(wall, 1.0);
  state.counters["cpu_p50_us"] = quantile(cpu, 0.5);
  state.counters["frames"] = double(wall.size());
}

void BM_EmptyFrame(benchmark::State& state) {
  Window w;
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    double t0 = nowUs(), c0 = cpuUs();
    SDL_SetRenderDrawColor(w.r, 0, 0, 0, 255);
    SDL_RenderClear(w.r);
    SDL_RenderPresent(w.r);
    wall.push_back(nowUs() - t0);
    cpu.push_back(cpuUs() - c0);
  }
  reportFrames(state, wall, cpu);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One frame as the app runs one: the runtime's frame tick (the clips, the bar's scroll, the
// tween), then the renderer brings the picture up to date and the window presents it.
void BM_GameFrame(benchmark::State& state) {
  Window w;
  auto game = makeGame(int(state.range(0)));
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  const BusiestScene busiest = showBusiestScene(*game, renderer);
  const int scene = busiest.scene;
  drawInFull(*game, renderer);
  SDL_RenderPresent(w.r);
  std::vector<double> wall, cpu, tick;
  std::size_t drawn = 0;
  for (auto _ : state) {
    double t0 = nowUs(), c0 = cpuUs();
    game->harness().rt().advanceFrame();
    tick.push_back(nowUs() - t0);
    if (renderer.draw(game->harness().stage(), view())) SDL_RenderPresent(w.r);
    wall.push_back(nowUs() - t0);
    cpu.push_back(cpuUs() - c0);
    drawn += renderer.stats().drawn;
  }
  reportFrames(state, wall, cpu);
  state.counters["tick_p50_us"] = quantile(tick, 0.5);
  state.counters["tick_p99_us"] = quantile(tick, 0.99);
  state.counters["scene"] = scene;
  state.counters["items"] = double(busiest.items);
  state.counters["bar"] = barCount(game->root());
  state.counters["drawn"] = double(drawn) / double(std::max<std::size_t>(1, wall.size()));
  state.SetLabel(std::string(kGames[state.range(0)]) + " p" + std::to_string(scene));
}
BENCHMARK(BM_GameFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The same frame drawn in full every time (from cached pictures): what a frame costs when the
// whole scene changes, as when the player walks to the next room.
void BM_GameFrameFullRedraw(benchmark::State& state) {
  Window w;
  auto game = makeGame(int(state.range(0)));
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  const BusiestScene busiest = showBusiestScene(*game, renderer);
  const int scene = busiest.scene;
  drawInFull(*game, renderer);
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    double t0 = nowUs(), c0 = cpuUs();
    game->harness().rt().advanceFrame();
    renderer.invalidate();
    renderer.draw(game->harness().stage(), view());
    SDL_RenderPresent(w.r);
    wall.push_back(nowUs() - t0);
    cpu.push_back(cpuUs() - c0);
  }
  reportFrames(state, wall, cpu);
  state.SetLabel(std::string(kGames[state.range(0)]) + " p" + std::to_string(scene));
}
BENCHMARK(BM_GameFrameFullRedraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Loading the module file to its title screen drawn and presented. range(1): 0 with the
// renderer's pictures dropped first and then the stage without the game drawn until the worker
// has nothing left to do (none of the title's pictures is made: the game's first visit in a
// running app, after the game selector has shown for a moment, in which the worker makes
// stand-ins of the games' art); 1 with them kept (every later visit); 2 with them dropped just
// before the load (a tap on a game in the first instant, before any stand-in of it is made).
void BM_ModuleLoad(benchmark::State& state) {
  Window w;
  const bool warm = state.range(1) == 1, atOnce = state.range(1) == 2;
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  lw::test::Harness h;
  renderer.draw(h.stage(), view(), true);
  std::vector<double> wall, unload, unloadStop, build, cpu, refined;
  std::size_t rasterised = 0;
  for (auto _ : state) {
    renderer.finishArt();
    renderer.draw(h.stage(), view());
    if (!warm) renderer.invalidate(true);
    if (!warm && !atOnce) {
      // The selector's moment: frames drawn, the worker free to make what it does when idle.
      while (renderer.draw(h.stage(), view()) || renderer.stats().artPending > 0)
        renderer.finishArt();
    }
    double t0 = nowUs(), c0 = cpuUs();
    lw::ModuleLoader& loader = h.loadModule(moduleOf(int(state.range(0))));
    build.push_back(nowUs() - t0);
    renderer.draw(h.stage(), view(), true);
    SDL_RenderPresent(w.r);
    rasterised = renderer.stats().rasterised;
    // A frame that left pictures out for the next ones (makeWithinMs) is not the title yet: the
    // load ends with the first frame that shows all of it.
    while (renderer.stats().leftOut > 0) {
      renderer.draw(h.stage(), view());
      SDL_RenderPresent(w.r);
      rasterised += renderer.stats().rasterised;
    }
    double t1 = nowUs();
    cpu.push_back(cpuUs() - c0);
    const double firstFrame = t1 - t0;
    if (!loader.content()) state.SkipWithError("the module did not load");
    // The title's full pictures, where the first frame drew coarse copies.
    renderer.finishArt();
    renderer.draw(h.stage(), view());
    SDL_RenderPresent(w.r);
    refined.push_back(nowUs() - t0);
    t1 = nowUs();
    loader.unloadAndStop();
    unloadStop.push_back(nowUs() - t1);
    h.advance(1);
    renderer.draw(h.stage(), view());
    SDL_RenderPresent(w.r);
    double t2 = nowUs();
    state.SetIterationTime(firstFrame / 1e6);
    wall.push_back(firstFrame);
    unload.push_back(t2 - t1);
  }
  state.counters["load_p50_ms"] = quantile(wall, 0.5) / 1000;
  state.counters["load_max_ms"] = quantile(wall, 1.0) / 1000;
  // The process's CPU time, the worker threads that rasterise art included.
  state.counters["load_cpu_p50_ms"] = quantile(cpu, 0.5) / 1000;
  state.counters["pictures_made"] = double(rasterised);
  state.counters["refined_p50_ms"] = quantile(refined, 0.5) / 1000;
  state.counters["build_p50_ms"] = quantile(build, 0.5) / 1000;
  state.counters["unload_p50_ms"] = quantile(unload, 0.5) / 1000;
  state.counters["unload_max_ms"] = quantile(unload, 1.0) / 1000;
  // The unload split in two: the module stopped and closed, and the frame drawn after it.
  state.counters["unload_stop_p50_ms"] = quantile(unloadStop, 0.5) / 1000;
  for (std::size_t i = 0; i < unload.size(); ++i) unload[i] -= unloadStop[i];
  state.counters["unload_frame_p50_ms"] = quantile(unload, 0.5) / 1000;
  state.SetLabel(std::string(kGames[state.range(0)]) +
                 (warm ? " warm" : atOnce ? " cold at once" : " cold"));
}
BENCHMARK(BM_ModuleLoad)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

// The floor of a module load: the module file opened and closed by the dynamic linker alone.
void BM_DlopenOnly(benchmark::State& state) {
  const std::string file =
      lw::test::Harness::moduleDir() + "/" + moduleOf(int(state.range(0))) + ".so";
  for (auto _ : state) {
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) state.SkipWithError("dlopen failed");
    dlclose(lib);
  }
  state.SetLabel(kGames[state.range(0)]);
}
BENCHMARK(BM_DlopenOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(15);

// A pointer event handled as the app's frame loop handles it (SDL event -> input mapper ->
// runtime, then the frame: tick, draw, present), counting the frames until one presents a
// changed picture and the time from the event to that present. range(1): 0 a hover over the
// newest bar item (it glows), 1 a tap on the room's right arrow (the next room shows).
void BM_InputToFrame(benchmark::State& state) {
  Window w;
  auto game = makeGame(int(state.range(0)));
  game->start();
  game->fillBar();
  auto& g = game->root();
  auto& h = game->harness();
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  lw::frontend::InputMapper input;
  const bool tap = state.range(1) != 0;
  std::vector<double> frames, latency;
  for (auto _ : state) {
    state.PauseTiming();
    g.stopAt("p1");
    for (std::size_t i = 1; i < g.barItems.size(); ++i) g.removeGlow(g.barItems[i].get());
    input.handle(
        [] {
          SDL_Event e{};
          e.type = SDL_MOUSEMOTION;
          e.motion.x = 1;
          e.motion.y = screen().height - 1;
          return e;
        }(),
        h.rt(), view());
    h.advance(100);
    renderer.draw(h.stage(), view(), true);
    SDL_RenderPresent(w.r);
    lw::DisplayObject* target = tap ? h.find("right_btn", &g) : g.barItems.back().get();
    if (!target || !h.reachable(*target)) {
      state.SkipWithError("nothing to point at");
      break;
    }
    const lw::Point p = h.pointOn(*target);
    const int x = int(p.x * screen().width / 800), y = int(p.y * screen().height / 480);
    state.ResumeTiming();
    double t0 = nowUs();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    input.handle(e, h.rt(), view());
    if (tap) {
      e = SDL_Event{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      input.handle(e, h.rt(), view());
      e.type = SDL_MOUSEBUTTONUP;
      input.handle(e, h.rt(), view());
    }
    int n = 0;
    for (; n < 10;) {
      ++n;
      h.rt().advance(1000.0 / 60);
      if (renderer.draw(h.stage(), view())) {
        SDL_RenderPresent(w.r);
        break;
      }
    }
    latency.push_back(nowUs() - t0);
    frames.push_back(n);
    const bool shown = tap ? g.currentFrameLabel() == "p2" : !g.barItems.back()->filters().empty();
    if (!shown) state.SkipWithError("the event had no effect");
  }
  state.counters["frames_p50"] = quantile(frames, 0.5);
  state.counters["frames_max"] = quantile(frames, 1.0);
  state.counters["latency_p50_us"] = quantile(latency, 0.5);
  state.counters["latency_max_us"] = quantile(latency, 1.0);
  state.SetLabel(std::string(kGames[state.range(0)]) + (tap ? " tap" : " hover"));
}
BENCHMARK(BM_InputToFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv);
}
