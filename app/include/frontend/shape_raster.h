#pragma once

// Plain shapes (rectangles, rounded rectangles, ellipses) drawn on the CPU with anti-aliased
// edges, for the renderer's picture cache.

#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/display.h"

namespace lw::frontend {

// A new w x h ARGB8888 surface (straight alpha; the caller frees it), or nullptr. The outline
// lies inside the box, so the shape never spills past what its bounds say; the stroke is drawn
// over the fill.
SDL_Surface* rasteriseShape(Shape::Kind kind, int w, int h, std::uint32_t fill, double fillAlpha,
                            double radius, std::uint32_t stroke, double strokeWidth);

}  // namespace lw::frontend
