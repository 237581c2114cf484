#pragma once

// A frame as the renderer draws it, a list of draw items in painting order, and the boxes that
// must be drawn again to turn the last frame's picture into this one's.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace lw::frontend {

struct CachedImage;

// One draw: a picture (image != nullptr) or a solid rectangle, in output pixels. Items compare
// by the image's serial id, never by its address.
struct DrawItem {
  CachedImage* image = nullptr;
  std::uint64_t imageId = 0;
  SDL_Rect dst{};
  SDL_Rect clip{};
  std::uint32_t color = 0;
  std::uint8_t alpha = 255;
  std::uint8_t flip = SDL_FLIP_NONE;

  // What the item covers: its box inside its clip.
  SDL_Rect bounds() const {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&dst, &clip, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
  }
  bool sameAs(const DrawItem& o) const {
    return imageId == o.imageId && SDL_RectEquals(&dst, &o.dst) && SDL_RectEquals(&clip, &o.clip) &&
           color == o.color && alpha == o.alpha && flip == o.flip;
  }
};

// Past this many boxes, drawing them one by one costs more than drawing the screen once.
constexpr std::size_t kMaxDirtyRects = 12;

// The boxes of `screen` where `now` paints otherwise than `before`, merged where they overlap.
// Empty when nothing changed; `full` is set when the change is better drawn as the
// whole screen (past kMaxDirtyRects boxes, or more than half of the screen).
struct DirtyRects {
  std::vector<SDL_Rect> boxes;
  bool full = false;
};
DirtyRects diffFrames(const std::vector<DrawItem>& now, const std::vector<DrawItem>& before,
                      const SDL_Rect& screen);

}  // namespace lw::frontend
