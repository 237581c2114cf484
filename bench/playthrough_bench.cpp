// A whole game played through the real shell (selection, title, play, to the score) by the
// random player's order of play, every frame tick drawn by the app's renderer into a window of
// the given size and timed: the draw and the present, first visits of every scene included.
//
//   bench_playthrough GAME WIDTH HEIGHT [--at-once] [--csv FILE]
//
// The renderer is set up as the app sets it up (large art on its worker) unless --at-once is
// given (every picture made in the frame that first shows it, for comparison). The harness runs
// the virtual clock as fast as it can; while the worker has pictures to draw, each frame is
// paced to the runtime's frame period in real time, as it passes in the app, so the worker gets
// the time between frames it would get there. Prints one line of key=value pairs; with --csv,
// every frame as a row (frame, draw time in ms, the main thread's CPU time for it, scene label,
// pictures made, coarse copies drawn, whole stage drawn).
#include <cstring>
#include <thread>

#include "game_session.h"
#include "playthrough.h"

namespace {

using namespace bench;

struct FrameRecord {
  double ms, cpuMs;
  std::string label;
  std::size_t made, coarse;
  bool full;
};

int run(const char* name, int width, int height, bool atOnce, const char* csv) {
  const lw::monkey::GameProfile* profile = lw::monkey::gameNamed(name);
  if (!profile || !lw::monkey::built(*profile)) {
    std::fprintf(stderr, "bench_playthrough: no game %s\n", name);
    return 2;
  }
  Window w(width, height);
  lw::monkey::App app;
  lw::frontend::RendererOptions options = rendererOptions();
  options.artOnWorker = !atOnce;
  lw::frontend::Renderer renderer(w.r, options);
  lw::Stage& stage = app.h().stage();
  const lw::frontend::StageView view = lw::frontend::StageView::fit(
      app.rt().lifecycle().scaleMode(), stage.stageWidth(), stage.stageHeight(), width, height);
  const double periodUs = app.rt().frameMs() * 1000;

  std::vector<FrameRecord> frames;
  frames.reserve(1 << 16);
  double cpu0 = cpuUs(), wall0 = nowUs();
  auto drawOne = [&] {
    double t0 = nowUs(), c0 = threadCpuUs();
    bool copied = renderer.draw(stage, view);
    if (copied) SDL_RenderPresent(w.r);
    double t1 = nowUs(), c1 = threadCpuUs();
    const auto& s = renderer.stats();
    auto* game = app.game();
    std::string label = game ? game->currentLabel() : std::string("shell");
    if (label.empty()) label = "start";
    frames.push_back({(t1 - t0) / 1000, (c1 - c0) / 1000, label, s.rasterised, s.coarse, s.full});
    if (s.artPending > 0) {
      double left = periodUs - (nowUs() - t0);
      if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(long(left)));
    }
  };
  // Drawn after each frame tick has finished (clips, listeners, tweens), as the app draws.
  stage.on(lw::EventType::Frame, "bench_draw", [&](const lw::Event&) { app.rt().defer(drawOne); });
  lw::monkey::Player player(app, *profile);
  std::string why;
  bool finished = player.finish(&why);
  stage.off(lw::EventType::Frame, "bench_draw");
  double cpu = cpuUs() - cpu0, wall = nowUs() - wall0;
  if (!finished) {
    std::fprintf(stderr, "bench_playthrough: %s did not finish: %s\n", name, why.c_str());
    return 1;
  }

  std::vector<double> ms, cpuMs;
  std::size_t scenes = 0, coarseFrames = 0, over = 0;
  double slowest = 0;
  std::string slowestAt;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameRecord& f = frames[i];
    ms.push_back(f.ms);
    cpuMs.push_back(f.cpuMs);
    if (i == 0 || f.label != frames[i - 1].label) ++scenes;
    if (f.coarse) ++coarseFrames;
    if (f.ms > 16.7) ++over;
    if (f.ms > slowest) slowest = f.ms, slowestAt = f.label;
  }
  std::printf(
      "what=playthrough game=%s width=%d height=%d mode=%s frames=%zu scene_changes=%zu "
      "median_ms=%.3f p99_ms=%.3f slowest_ms=%.3f slowest_at=%s over_16_7=%zu coarse_frames=%zu "
      "cpu_median_ms=%.3f cpu_p99_ms=%.3f cpu_slowest_ms=%.3f peak_kb=%ld wall_s=%.2f cpu_s=%.2f\n",
      name, width, height, atOnce ? "at-once" : "worker", frames.size(), scenes, quantile(ms, 0.5),
      quantile(ms, 0.99), slowest, slowestAt.c_str(), over, coarseFrames, quantile(cpuMs, 0.5),
      quantile(cpuMs, 0.99), quantile(cpuMs, 1.0), statusKb("VmHWM"), wall / 1e6, cpu / 1e6);
  if (csv) {
    std::FILE* out = std::fopen(csv, "w");
    if (!out) return 1;
    std::fprintf(out, "frame,ms,cpu_ms,label,made,coarse,full\n");
    for (std::size_t i = 0; i < frames.size(); ++i)
      std::fprintf(out, "%zu,%.4f,%.4f,%s,%zu,%zu,%d\n", i, frames[i].ms, frames[i].cpuMs,
                   frames[i].label.c_str(), frames[i].made, frames[i].coarse,
                   frames[i].full ? 1 : 0);
    std::fclose(out);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_playthrough GAME WIDTH HEIGHT [--at-once] [--csv FILE]\n");
    return 2;
  }
  bool atOnce = false;
  const char* csv = nullptr;
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--at-once") == 0) atOnce = true;
    if (std::strcmp(argv[i], "--csv") == 0 && i + 1 < argc) csv = argv[++i];
  }
  if (!initSdl()) return 1;
  int rc = run(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), atOnce, csv);
  quitSdl();
  return rc;
}
