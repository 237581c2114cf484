/*
 * Checks how SVG text is rewritten before SDL_image draws it, and the surfaces that result. The
 * text tests search the rewritten document for pieces that must or must not be there, and read the
 * size its author gave it. The drawing test renders one document through rasteriseSvg and once
 * more by hand in a single pass, then compares the two pixel by pixel. Surfaces are freed by the
 * test that asked for them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "frontend/svg.h"

namespace lw::frontend {
namespace {

// Both lists hold plain substrings of the output, so a case does not depend on the order of
// attributes; what only labels a failure.
struct Case {
  const char* what;
  const char* in;
  std::vector<const char*> present;
  std::vector<const char*> absent;
};

TEST(PrepareSvg, SizesTheRootAndMendsGradientFractions) {
  // The gradient cases turn on units: a bounding-box fraction is multiplied by 100, so 0.25
  // becomes 25% and .5 becomes 50%. A user-space 200 is a coordinate, and the same treatment would
  // wrongly give 20000%, which is why that text is listed as absent.
  const Case cases[] = {
      {"size replaced, proportions released",
       R"(<svg width="100" height="50" viewBox="0 0 100 50"><rect/></svg>)",
       {R"(width="300")", R"(height="40")", R"(preserveAspectRatio="none")",
        R"(viewBox="0 0 100 50")"},
       {R"(width="100")", R"(height="50")"}},
      {"viewBox derived from the authored size",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32"><g/></svg>)",
       {R"(viewBox="0 0 64 32")"},
       {}},
      {"an authored preserveAspectRatio gives way",
       R"(<svg viewBox="0 0 1 1" preserveAspectRatio="xMidYMid meet"></svg>)",
       {R"(preserveAspectRatio="none")"},
       {"meet"}},
      {"bounding-box fractions become percentages",
       R"(<svg viewBox="0 0 9 9"><defs><linearGradient id="g" x1="0" y1="0.25" x2='1' y2="0">)"
       R"(</linearGradient><radialGradient id="r" cx=".5" cy="0.5" r="0.5" fx="0.3"/></defs></svg>)",
       {R"(x1="0%")", R"(y1="25%")", R"(x2="100%")", R"(cx="50%")", R"(r="50%")", R"(fx="30%")"},
       {R"(x2='1')", R"(r="0.5")"}},
      {"user-space gradients and percentages stay",
       R"(<svg viewBox="0 0 9 9"><linearGradient gradientUnits="userSpaceOnUse" x1="0" x2="200"/>)"
       R"(<linearGradient x1="10%" x2="90%"/></svg>)",
       {R"(x2="200")", R"(x1="10%")", R"(x2="90%")"},
       {R"(x2="20000%")"}},
  };
  for (const Case& c : cases) {
    // Every case asks for 300 by 40, whatever size the document was authored at.
    std::string out = prepareSvg(c.in, 300, 40);
    for (const char* p : c.present)
      EXPECT_NE(out.find(p), std::string::npos) << c.what << ": " << out;
    for (const char* a : c.absent)
      EXPECT_EQ(out.find(a), std::string::npos) << c.what << ": " << out;
  }
}

TEST(SvgAuthoredSize, IsTheRootsWidthAndHeightElseItsViewBox) {
  struct SizeCase {
    const char* what;
    const char* doc;
    bool found;
    double w, h;
  };
  // Width and height win over a viewBox, so 110 by 66 stands beside a box of 1 by 1. Percentages
  // give no size of their own and yield to the box, here 40 by 30. The size of an inner rect must
  // never be taken for the root's.
  const SizeCase cases[] = {
      {"width and height", R"(<svg width="800" height="480"><rect/></svg>)", true, 800, 480},
      {"in pixels, beside a viewBox", R"(<svg width="110px" height="66px" viewBox="0 0 1 1"/>)",
       true, 110, 66},
      {"a viewBox alone", R"(<svg viewBox="0 0 300 200"/>)", true, 300, 200},
      {"percentages fall back to the viewBox",
       R"(<svg width="100%" height="50%" viewBox="0 0 40 30"/>)", true, 40, 30},
      {"no size at all", R"(<svg><rect width="10" height="10"/></svg>)", false, 0, 0},
      {"a zero width and no viewBox", R"(<svg width="0" height="10"/>)", false, 0, 0},
      {"no root", R"(<rect width="10" height="10"/>)", false, 0, 0},
      {"a root never closed", R"(<svg width="10" height="10")", false, 0, 0},
  };
  for (const auto& c : cases) {
    double w = 0, h = 0;
    EXPECT_EQ(svgAuthoredSize(c.doc, w, h), c.found) << c.what;
    // The sizes are compared only on success; what w and h hold after a failure is not pinned
    // down.
    if (c.found) {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.what;
    }
  }
}

TEST(PrepareSvg, LeavesWhatIsNotAnSvgDocumentAlone) {
  // The last two are near misses: a tag whose name merely begins with svg, and a root tag that
  // never closes.
  for (const char* in : {"", "plain text", "<svgx width=\"1\">", "<svg width=\"1"})
    EXPECT_EQ(prepareSvg(in, 10, 10), in);
  EXPECT_EQ(rasteriseSvg("not svg", 10, 10), nullptr);
  EXPECT_EQ(rasteriseSvg("<svg viewBox=\"0 0 1 1\"/>", 0, 10), nullptr);
  SDL_TLSCleanup();  // the error the rasteriser set
}

}  // namespace
}  // namespace lw::frontend

namespace lw::frontend {
namespace {

TEST(RasteriseSvg, APictureDrawnInBandsIsThePictureDrawnWhole) {
  // A shape crossing every band edge, gradients of both kinds, and a stroke.
  const char* doc =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="48" viewBox="0 0 80 48">
    <defs><linearGradient id="a" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>
    <stop offset="1" stop-color="#00f"/></linearGradient>
    <radialGradient id="b" cx="40" cy="24" r="20" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#ff0"/><stop offset="1" stop-color="#0f0" stop-opacity="0"/>
    </radialGradient></defs>
    <rect width="80" height="48" fill="url(#a)"/>
    <ellipse cx="40" cy="24" rx="30" ry="20" fill="url(#b)" stroke="#fff" stroke-width="1.5"/>
    <path d="M5 2 L75 46" stroke="#000" stroke-width="2"/></svg>)svg";
  // The scale is 12.5 both ways (1000 / 80 and 600 / 48), so the picture is enlarged without
  // distortion.
  const int w = 1000, h = 600;
  SDL_Surface* banded = rasteriseSvg(doc, w, h);
  std::string whole = prepareSvg(doc, w, h);
  // SDL reads the string in place, so whole must outlive the stream. The image loader leaves the
  // stream open, hence the separate close.
  SDL_RWops* rw = SDL_RWFromConstMem(whole.data(), int(whole.size()));
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  ASSERT_NE(banded, nullptr);
  ASSERT_NE(raw, nullptr);
  // The loader picks its own pixel format; converting to ARGB8888 lets the channels be compared
  // shift by shift.
  SDL_Surface* single = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(banded->w, w);
  ASSERT_EQ(banded->h, h);
  // Edges may fall a fraction of a pixel apart (the bands are drawn from smaller numbers), but
  // no row may differ as a whole: that would be a seam or a shifted band.
  std::size_t differing = 0, worstRow = 0;
  for (int y = 0; y < h; ++y) {
    auto row = [y](SDL_Surface* s) {
      // The pitch counts bytes and may include padding, so the row offset is applied before the
      // cast to 32-bit pixels.
      return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                    std::size_t(y) * s->pitch);
    };
    const std::uint32_t *a = row(banded), *b = row(single);
    std::size_t inRow = 0;
    for (int x = 0; x < w; ++x) {
      int d = 0;
      for (int shift : {0, 8, 16, 24})
        d = std::max(d, std::abs(int(a[x] >> shift & 0xFF) - int(b[x] >> shift & 0xFF)));
      inRow += d > 8;
    }
    differing += inRow;
    worstRow = std::max(worstRow, inRow);
  }
  // At most 1% of the picture, under 6000 of 600000 pixels, may differ by more than 8 in a
  // channel.
  EXPECT_LT(differing, std::size_t(w) * h / 100);
  // A single wholly wrong row is 1000 pixels and would pass the limit above; allowing fewer than
  // 20 in a row catches it.
  EXPECT_LT(worstRow, std::size_t(w) / 50);
  SDL_FreeSurface(banded);
  SDL_FreeSurface(single);
  // A document without any box to cut bands from cannot be banded.
  EXPECT_EQ(prepareSvgBand("<svg><rect/></svg>", 100, 100, 0, 50), "");
  // Rows 50 to 100 of 100 are the lower half, so the box starts at 48 * 50 / 100 = 24 and is 24
  // high, at the full width of 80.
  EXPECT_NE(prepareSvgBand(doc, 100, 100, 50, 100).find(R"(viewBox="0 24 80 24")"),
            std::string::npos);
}

}  // namespace
}  // namespace lw::frontend
