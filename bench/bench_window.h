#pragma once

// The window every benchmark draws into, and SDL set up for it: the offscreen driver, the
// software renderer drawing into the window's own surface, as the app draws on a machine
// without a GPU. 1600 x 960 unless the command line says otherwise ("--size=2400x1080", a
// phone's screen).

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "frontend/app.h"
#include "frontend/image_cache.h"
#include "frontend/renderer.h"

namespace bench {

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

inline bool initSdl() {
  lw::frontend::returnLargeBlocksToTheSystem();  // as the app does
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Without this SDL would show the window's surface through a GL texture of its own, paced to
  // a display's refresh.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
}
inline void quitSdl() {
  TTF_Quit();
  SDL_Quit();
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

// The stage stretched over the whole window, as the app shows it.
inline const lw::frontend::StageView& view() {
  static const lw::frontend::StageView v = lw::frontend::StageView::fit(
      lw::ScaleMode::ExactFit, 800, 480, screen().width, screen().height);
  return v;
}

}  // namespace bench
