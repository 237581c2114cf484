#pragma once

// A small CPU canvas for the objects that carry filters: their pictures are composed here in
// premultiplied floating point, the glow or blur is applied, and the result becomes one texture.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace lw::frontend {

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  // Draws a straight-alpha ARGB8888 surface scaled into dst, limited to clip.
  void blit(const SDL_Surface& src, SDL_Rect dst, SDL_Rect clip, float alpha);
  void fill(SDL_Rect r, SDL_Rect clip, std::uint32_t rgb, float alpha);

  // Filters, with blur sizes in stage pixels scaled by (scaleX, scaleY) to canvas pixels.
  void apply(const Filter& f, double scaleX, double scaleY);
  // How far a filter can reach outside the drawn pixels, in canvas pixels.
  static int margin(const Filter& f, double scaleX, double scaleY);

  // Premultiplied RGBA of one pixel, each in [0, 1].
  const float* at(int x, int y) const { return &px_[(std::size_t(y) * w_ + x) * 4]; }
  // A new straight-alpha ARGB8888 surface (the caller frees it), or nullptr.
  SDL_Surface* toSurface() const;

 private:
  void glow(const GlowFilter& g, double scaleX, double scaleY);
  void blur(const BlurFilter& b, double scaleX, double scaleY);

  int w_, h_;
  std::vector<float> px_;
};

// Box-blurs one channel plane of w x h values in place: `passes` times a box of 2r+1 along x,
// then along y, with transparent (zero) edges.
void boxBlur(std::vector<float>& plane, int w, int h, int rx, int ry, int passes);

}  // namespace lw::frontend
