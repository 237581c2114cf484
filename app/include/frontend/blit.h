#pragma once

// The renderer's own drawing of pictures into a 32-bit window surface (XRGB, as SDL's software
// renderer draws into it), for the pictures that SDL's software blitter draws slowly: those
// blended (it goes through a generic per-pixel path, several milliseconds a full screen) and
// those stretched (stand-ins, text widened to the stage's proportions). Whole rows at a time,
// 1:1 copies as row copies, stretched pictures filtered bilinearly as SDL's "linear" does.

#include <SDL2/SDL.h>

#include <cstdint>

namespace lw::frontend {

// Draws `src` (ARGB8888, straight alpha; taken as opaque when `opaque`) into the surface `dst`
// stretched over the box `to`, only where it lies inside `clip`, at `alpha` (0-255) over what
// is there, mirrored by `flip` (SDL_RendererFlip bits). The surface must be 32 bits a pixel
// with its colour in the low 24 bits.
void blitPicture(SDL_Surface& dst, const SDL_Surface& src, const SDL_Rect& to, const SDL_Rect& clip,
                 std::uint8_t alpha, bool opaque, int flip);

}  // namespace lw::frontend
