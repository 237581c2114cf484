#pragma once

// SVG art through SDL2_image's rasteriser, drawn to fill a box of any proportions.

#include <string>
#include <string_view>

struct SDL_Surface;

namespace lw::frontend {

// Rewrites a document so that the rasteriser draws it stretched to exactly width x height
// pixels: the root's size becomes the target size, its proportions are released, and a viewBox
// is derived from its authored size when it has none. Gradient coordinates given as bare
// fractions of the bounding box ("1") become percentages ("100%"), the only form of them the
// rasteriser reads correctly.
std::string prepareSvg(std::string_view svg, int width, int height);

// The document drawn at width x height, as a 32-bit ARGB surface (straight alpha), or nullptr
// when it cannot be parsed.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height);

}  // namespace lw::frontend
