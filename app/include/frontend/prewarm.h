#pragma once

// Art rasterised ahead of the renderer: at start-up SDL takes a good while to make its renderer,
// and the first frame's pictures need only the window's size, so they are drawn meanwhile on a
// worker thread and handed to the renderer when it exists.

#include <SDL2/SDL.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frontend/stage_view.h"
#include "platform/display.h"

namespace lw::frontend {

class ArtPrewarm {
 public:
  ~ArtPrewarm();
  // Starts drawing every shown art picture under root at its size in view. Nothing may change
  // the tree until take() returns. With coarse, large pictures are drawn only as the renderer's
  // coarse stand-ins (its worker makes them at their size after the first frame), so that the
  // first frame waits for little on a machine of few cores.
  void start(const DisplayObject& root, const StageView& view, std::string assetDir,
             bool coarse = false);
  // Waits for the worker; the pictures by the renderer's key ("A|symbol|WxH"), owned by the
  // caller.
  std::vector<std::pair<std::string, SDL_Surface*>> take();

 private:
  struct Job {
    std::string symbol;
    int w, h;
  };
  std::thread worker_;
  std::vector<std::pair<std::string, SDL_Surface*>> done_;
};

}  // namespace lw::frontend
