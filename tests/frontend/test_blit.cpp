// The renderer's own drawing into the window's surface, beside SDL's blitter, which drew the same
// pictures before and whose results the rest of the front end was built against.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend/blit.h"

namespace lw::frontend::test {

namespace {

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, Uint32 format) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  std::uint32_t& at(int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            std::size_t(y) * std::size_t(s->pitch))[x];
  }
  // Every pixel from a repeatable mix of clear, solid and part-transparent colours.
  void fill(unsigned seed, bool varyAlpha) {
    std::srand(seed);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        std::uint32_t a = 255;
        if (varyAlpha) a = std::rand() % 4 == 0 ? 0 : std::rand() % 2 ? 255 : std::rand() % 256;
        at(x, y) = a << 24 | (std::uint32_t(std::rand()) & 0xFFFFFF);
      }
  }
};

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

}  // namespace

// A picture at its own size over a window surface: SDL's blend of it within two levels of 255 in
// every channel (the two round differently), its alpha modulated or not; never a pixel outside
// the clip.
TEST(Blit, AtItsOwnSizeMatchesSdlsBlendInsideTheClipAndTouchesNothingOutside) {
  struct Case {
    const char* what;
    std::uint8_t alpha;
  };
  for (const Case c : {Case{"full alpha", 255}, Case{"modulated", 150}}) {
    SCOPED_TRACE(c.what);
    Surface picture(37, 23, SDL_PIXELFORMAT_ARGB8888), ours(64, 48, SDL_PIXELFORMAT_RGB888),
        sdls(64, 48, SDL_PIXELFORMAT_RGB888);
    picture.fill(7, true);
    ours.fill(11, false);
    sdls.fill(11, false);
    const SDL_Rect to{5, 9, 37, 23}, clip{10, 0, 20, 28};
    blitPicture(*ours.s, *picture.s, to, clip, c.alpha, false, SDL_FLIP_NONE);
    SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(picture.s, c.alpha);
    SDL_Rect at = to;
    SDL_SetClipRect(sdls.s, &clip);
    SDL_BlitSurface(picture.s, nullptr, sdls.s, &at);
    int most = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside = x >= 10 && x < 30 && y >= 9 && y < 28;
        if (!inside) {
          ASSERT_EQ(ours.at(x, y), sdls.at(x, y)) << x << "," << y << " is outside";
        }
        most = std::max(most, channelDifference(ours.at(x, y), sdls.at(x, y)));
      }
    EXPECT_LE(most, 2);
  }
}

// Mirrored, an opaque picture whose alpha byte is not set, and stretched: each lands in its box
// with the colours it should have there.
TEST(Blit, MirroredOpaqueAndStretchedPicturesLandWhereTheyShould) {
  Surface picture(4, 2, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) picture.at(x, y) = 0xFF000000u | std::uint32_t(x * 0x40 + y);
  const SDL_Rect all{0, 0, 64, 64};

  Surface mirrored(8, 4, SDL_PIXELFORMAT_RGB888);
  blitPicture(*mirrored.s, *picture.s, SDL_Rect{2, 1, 4, 2}, all, 255, false,
              SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(mirrored.at(2 + x, 1 + y) & 0xFFFFFF, picture.at(3 - x, 1 - y) & 0xFFFFFF);

  Surface noAlpha(4, 2, SDL_PIXELFORMAT_ARGB8888), opaque(8, 4, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) noAlpha.at(x, y) = picture.at(x, y) & 0xFFFFFF;
  blitPicture(*opaque.s, *noAlpha.s, SDL_Rect{0, 0, 4, 2}, all, 255, true, SDL_FLIP_NONE);
  EXPECT_EQ(opaque.at(3, 1) & 0xFFFFFF, picture.at(3, 1) & 0xFFFFFF) << "drawn though its alpha is 0";

  // One colour stretched nine times over stays that colour, to the edge of its box and no
  // further; a two-colour picture stretched passes from one to the other in between.
  Surface flat(3, 3, SDL_PIXELFORMAT_ARGB8888), wide(40, 40, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) flat.at(x, y) = 0xFF3080C0;
  blitPicture(*wide.s, *flat.s, SDL_Rect{4, 5, 27, 27}, all, 255, false, SDL_FLIP_NONE);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 4 && x < 31 && y >= 5 && y < 32;
      ASSERT_EQ(wide.at(x, y) & 0xFFFFFF, inside ? 0x3080C0u : 0u) << x << "," << y;
    }
  Surface two(2, 1, SDL_PIXELFORMAT_ARGB8888), ramp(20, 1, SDL_PIXELFORMAT_RGB888);
  two.at(0, 0) = 0xFF000000, two.at(1, 0) = 0xFFFF0000;
  blitPicture(*ramp.s, *two.s, SDL_Rect{0, 0, 20, 1}, all, 255, false, SDL_FLIP_NONE);
  EXPECT_EQ(ramp.at(0, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(ramp.at(19, 0) & 0xFFFFFF, 0xFF0000u);
  for (int x = 1; x < 20; ++x) EXPECT_GE(ramp.at(x, 0) >> 16 & 0xFF, ramp.at(x - 1, 0) >> 16 & 0xFF);
  EXPECT_GT(ramp.at(10, 0) >> 16 & 0xFF, 0x40u);
  EXPECT_LT(ramp.at(10, 0) >> 16 & 0xFF, 0xC0u);
}

}  // namespace lw::frontend::test
