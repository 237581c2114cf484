// Memory, one figure per process so that each peak is its own:
//
//   bench_memory bare          the floor: SDL with a window and the software renderer,
//                              one clear and present
//   bench_memory play GAME     GAME (kelpmoor, dunwhistle, pogwarren) played to a full bar, then
//                              every scene shown and drawn, then 300 frames of the busiest one
//   bench_memory cycles GAME   200 load/home cycles of GAME through the shell, each drawn; the
//                              resident set, the heap in use and the renderer's picture cache
//                              after cycles 10, 100 and 200, each with the renderer's worker at
//                              rest
//   bench_memory cycles-undrawn GAME   the same without drawing: the game and the shell alone
//
// Each prints one line of key=value pairs (kB). The window is 1600 x 960 unless --size=WxH says
// otherwise.
#include <cstring>

#include "game_session.h"
#include "playthrough.h"
#include "shell/game_selector.h"

namespace {

using namespace bench;

int gameIndex(const char* name) {
  for (int i = 0; i < 3; ++i)
    if (std::strcmp(name, kGames[i]) == 0) return i;
  return -1;
}

int bare() {
  Window w;
  SDL_SetRenderDrawColor(w.r, 0, 0, 0, 255);
  SDL_RenderClear(w.r);
  SDL_RenderPresent(w.r);
  std::printf("what=bare size=%dx%d peak_kb=%ld rss_kb=%ld\n", screen().width, screen().height,
              statusKb("VmHWM"), statusKb("VmRSS"));
  return 0;
}

int play(int index) {
  Window w;
  auto game = makeGame(index);
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  const BusiestScene busiest = showBusiestScene(*game, renderer);
  for (int i = 0; i < 300; ++i) {
    game->harness().rt().advanceFrame();
    if (renderer.draw(game->harness().stage(), view())) SDL_RenderPresent(w.r);
  }
  std::printf("what=play game=%s size=%dx%d peak_kb=%ld rss_kb=%ld pictures=%zu picture_kb=%zu\n",
              kGames[index], screen().width, screen().height, statusKb("VmHWM"), statusKb("VmRSS"),
              renderer.stats().images, renderer.stats().cacheBytes / 1024);
  return 0;
}

int cycles(int index, bool draw) {
  Window w;
  lw::monkey::GameProfile profile;
  profile.name = kGames[index];
  profile.slot = index + 1;
  lw::monkey::App app;
  lw::frontend::Renderer renderer(w.r, rendererOptions());
  if (draw)
    app.setObserver([&](const lw::monkey::Action&) {
      if (renderer.draw(app.h().stage(), view())) SDL_RenderPresent(w.r);
    });
  lw::monkey::Player p(app, profile);
  // Checkpoints after cycles 10, 100 and 200. The shell's ad break and pause overlay first show
  // some way into the run (the first break comes at the 40th counted second), so the picture
  // cache takes in their pictures between the first two.
  struct Checkpoint {
    long rssKb = 0;
    double heapKb = 0;
    std::size_t pictures = 0, pictureKb = 0;
  };
  Checkpoint at[3];
  for (int cycle = 1; cycle <= 200; ++cycle) {
    if (!p.enterPlay() || !app.game()) {
      std::fprintf(stderr, "bench_memory: cycle %d: no play of %s\n", cycle, kGames[index]);
      return 1;
    }
    app.wait(500);
    if (!p.settle()) return 1;
    auto* home = app.h().find("home", &app.selector());
    if (!home || !app.clickOn(*home)) return 1;
    app.wait(40);
    if (app.slotShown() != 0) return 1;
    const int slot = cycle == 10 ? 0 : cycle == 100 ? 1 : cycle == 200 ? 2 : -1;
    if (slot >= 0 && draw) {
      // A checkpoint is taken with the worker at rest (it makes stand-ins of the art folders in
      // the time between frames, which these cycles, run as fast as they go, barely leave it):
      // what it has made is taken in, and nothing is half made.
      renderer.finishArt();
      if (renderer.draw(app.h().stage(), view())) SDL_RenderPresent(w.r);
    }
    malloc_trim(0);
    if (slot >= 0)
      at[slot] = {statusKb("VmRSS"), heapInUse() / 1024, renderer.stats().images,
                  renderer.stats().cacheBytes / 1024};
  }
  app.setObserver(nullptr);
  std::printf("what=cycles%s game=%s", draw ? "" : "-undrawn", kGames[index]);
  const char* names[3] = {"10", "100", "200"};
  for (int i = 0; i < 3; ++i)
    std::printf(" rss%s_kb=%ld heap%s_kb=%.0f pictures%s=%zu picture%s_kb=%zu", names[i],
                at[i].rssKb, names[i], at[i].heapKb, names[i], at[i].pictures, names[i],
                at[i].pictureKb);
  std::printf(" peak_kb=%ld sound_records=%zu\n", statusKb("VmHWM"),
              app.rt().audio().records().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  takeSizeArgument(argc, argv);
  if (!initSdl()) return 1;
  int rc = 2;
  if (argc == 2 && std::strcmp(argv[1], "bare") == 0) {
    rc = bare();
  } else if (argc == 3 && gameIndex(argv[2]) >= 0 && std::strcmp(argv[1], "play") == 0) {
    rc = play(gameIndex(argv[2]));
  } else if (argc == 3 && gameIndex(argv[2]) >= 0 && std::strcmp(argv[1], "cycles") == 0) {
    rc = cycles(gameIndex(argv[2]), true);
  } else if (argc == 3 && gameIndex(argv[2]) >= 0 && std::strcmp(argv[1], "cycles-undrawn") == 0) {
    rc = cycles(gameIndex(argv[2]), false);
  } else {
    std::fprintf(stderr, "usage: bench_memory bare | play GAME | cycles[-undrawn] GAME\n");
  }
  quitSdl();
  return rc;
}
