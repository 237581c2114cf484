/*
 * Composes pictures and solid rectangles on a canvas of floats, softens or surrounds them with a
 * blur or a glow, and hands the result over as an SDL surface. Drawing and filters share one
 * buffer, four floats to a pixel (red, green, blue, alpha), with colours already multiplied by
 * alpha until the surface is made. Filters work on whatever the canvas holds at that moment, so
 * what they should affect must be drawn first, inside a transparent border as wide as the margin
 * computed here.
 */
#include "frontend/canvas.h"

#include <algorithm>
#include <cmath>

namespace lw::frontend {

namespace {

// When the two do not overlap, r keeps its old value and the caller must stop.
bool clipTo(SDL_Rect& r, const SDL_Rect& c) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&r, &c, &out)) return false;
  r = out;
  return true;
}

// Half the scaled blur width in whole pixels, at most 64: a blur of 6 at scale 1.5 gives 4.5,
// rounded to 5. A width that is not finite counts as no blur.
int radius(double blur, double scale) {
  double r = std::abs(blur * scale) / 2.0;
  if (!std::isfinite(r)) return 0;
  return int(std::clamp(std::lround(r), 0L, 64L));
}

int passesOf(int quality) {
  return std::clamp(quality, 1, 3);
}

void blurLine(const float* in, float* out, int n, std::ptrdiff_t stride, int r, float* sums) {
  sums[0] = 0;
  for (int i = 0; i < n; ++i) sums[i + 1] = sums[i] + in[i * stride];
  float norm = 1.0f / float(2 * r + 1);
  for (int i = 0; i < n; ++i) {
    int lo = std::max(0, i - r), hi = std::min(n - 1, i + r);
    out[i * stride] = (sums[hi + 1] - sums[lo]) * norm;
  }
}

}  // namespace

void boxBlur(std::vector<float>& plane, int w, int h, int rx, int ry, int passes) {
  if (w <= 0 || h <= 0) return;
  std::vector<float> tmp(plane.size());
  std::vector<float> sums(std::size_t(std::max(w, h)) + 1);
  for (int p = 0; p < passes; ++p) {
    if (rx > 0) {
      for (int y = 0; y < h; ++y)
        blurLine(&plane[std::size_t(y) * w], &tmp[std::size_t(y) * w], w, 1, rx, sums.data());
      // The swap makes the blurred plane the input of the next step; tmp's old values do not
      // matter, since each step writes every pixel.
      plane.swap(tmp);
    }
    if (ry > 0) {
      for (int x = 0; x < w; ++x) blurLine(&plane[x], &tmp[x], h, w, ry, sums.data());
      plane.swap(tmp);
    }
  }
}

// px_ is sized from w_ and h_, so these must be declared before it in the class. Negative sizes
// become an empty canvas.
Canvas::Canvas(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(std::size_t(w_) * h_ * 4, 0.0f) {}

void Canvas::blit(const SDL_Surface& src, SDL_Rect dst, SDL_Rect clip, float alpha) {
  if (src.format->format != SDL_PIXELFORMAT_ARGB8888 || src.w <= 0 || src.h <= 0) return;
  if (dst.w <= 0 || dst.h <= 0 || alpha <= 0) return;
  SDL_Rect area = dst;
  if (!clipTo(area, clip) || !clipTo(area, SDL_Rect{0, 0, w_, h_})) return;
  const auto* base = static_cast<const std::uint8_t*>(src.pixels);
  for (int y = area.y; y < area.y + area.h; ++y) {
    // Nearest row, measured from dst and not from the clipped area, so clipping does not shift the
    // picture. With 10 source rows over 20, offset 19 reads row 9.
    int sy = std::min(src.h - 1, int((std::int64_t(y - dst.y) * src.h) / dst.h));
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + std::size_t(sy) * src.pitch);
    float* out = &px_[(std::size_t(y) * w_ + area.x) * 4];
    for (int x = area.x; x < area.x + area.w; ++x, out += 4) {
      int sx = std::min(src.w - 1, int((std::int64_t(x - dst.x) * src.w) / dst.w));
      std::uint32_t c = row[sx];
      float a = float(c >> 24) / 255.0f * alpha;
      if (a <= 0) continue;
      float inv = 1 - a;
      // The surface's colours are not multiplied by alpha yet; a does it here, as the buffer
      // requires.
      out[0] = float((c >> 16) & 0xFF) / 255.0f * a + out[0] * inv;
      out[1] = float((c >> 8) & 0xFF) / 255.0f * a + out[1] * inv;
      out[2] = float(c & 0xFF) / 255.0f * a + out[2] * inv;
      out[3] = a + out[3] * inv;
    }
  }
}

// The top byte of rgb is ignored; opacity comes from alpha alone. White at 0.5 over an empty pixel
// stores 0.5 in all four floats.
void Canvas::fill(SDL_Rect r, SDL_Rect clip, std::uint32_t rgb, float alpha) {
  if (alpha <= 0 || !clipTo(r, clip) || !clipTo(r, SDL_Rect{0, 0, w_, h_})) return;
  float cr = float((rgb >> 16) & 0xFF) / 255.0f * alpha;
  float cg = float((rgb >> 8) & 0xFF) / 255.0f * alpha;
  float cb = float(rgb & 0xFF) / 255.0f * alpha;
  float inv = 1 - alpha;
  for (int y = r.y; y < r.y + r.h; ++y) {
    float* out = &px_[(std::size_t(y) * w_ + r.x) * 4];
    for (int x = 0; x < r.w; ++x, out += 4) {
      out[0] = cr + out[0] * inv;
      out[1] = cg + out[1] * inv;
      out[2] = cb + out[2] * inv;
      out[3] = alpha + out[3] * inv;
    }
  }
}

int Canvas::margin(const Filter& f, double scaleX, double scaleY) {
  // An inner glow needs the margin too: the transparent border is the outside that it blurs in.
  if (const auto* g = std::get_if<GlowFilter>(&f)) {
    // Each pass spreads the picture by one radius, so the passes add up: radii 4 and 2 with two
    // passes need 8 pixels.
    return passesOf(g->quality) * std::max(radius(g->blurX, scaleX), radius(g->blurY, scaleY));
  }
  const auto& b = std::get<BlurFilter>(f);
  return passesOf(b.quality) * std::max(radius(b.blurX, scaleX), radius(b.blurY, scaleY));
}

void Canvas::apply(const Filter& f, double scaleX, double scaleY) {
  if (const auto* g = std::get_if<GlowFilter>(&f))
    glow(*g, scaleX, scaleY);
  else
    blur(std::get<BlurFilter>(f), scaleX, scaleY);
}

void Canvas::glow(const GlowFilter& g, double scaleX, double scaleY) {
  std::size_t n = std::size_t(w_) * h_;
  if (n == 0) return;
  // The glow's shape: the blurred outside of the picture (inner glow) or the blurred picture
  // (outer glow), amplified by the strength.
  std::vector<float> shape(n);
  for (std::size_t i = 0; i < n; ++i) shape[i] = g.inner ? 1 - px_[i * 4 + 3] : px_[i * 4 + 3];
  boxBlur(shape, w_, h_, radius(g.blurX, scaleX), radius(g.blurY, scaleY), passesOf(g.quality));
  float strength = float(std::clamp(g.strength, 0.0, 255.0));
  float ga = float(std::clamp(g.alpha, 0.0, 1.0));
  float cr = float((g.color >> 16) & 0xFF) / 255.0f;
  float cg = float((g.color >> 8) & 0xFF) / 255.0f;
  float cb = float(g.color & 0xFF) / 255.0f;
  for (std::size_t i = 0; i < n; ++i) {
    float* p = &px_[i * 4];
    float a = p[3];
    // Strength is capped before the glow's alpha applies, so it can widen the solid part but never
    // exceed that alpha: shape 0.75, strength 2 and alpha 0.5 give 0.5.
    float k = std::min(1.0f, shape[i] * strength) * ga;
    if (g.inner) {
      // Within the picture only: its own colour gives way to the glow towards its edges.
      float cover = k * a;
      if (g.knockout) {
        p[0] = cr * cover, p[1] = cg * cover, p[2] = cb * cover, p[3] = cover;
      } else {
        // Alpha is left alone, so the picture's outline stays the same while its colour shifts.
        p[0] = p[0] * (1 - k) + cr * cover;
        p[1] = p[1] * (1 - k) + cg * cover;
        p[2] = p[2] * (1 - k) + cb * cover;
      }
    } else {
      // The glow shows only through what the picture leaves uncovered, as if drawn beneath it.
      float under = k * (1 - a);
      if (g.knockout) {
        p[0] = cr * under, p[1] = cg * under, p[2] = cb * under, p[3] = under;
      } else {
        p[0] += cr * under, p[1] += cg * under, p[2] += cb * under, p[3] += under;
      }
    }
  }
}

void Canvas::blur(const BlurFilter& b, double scaleX, double scaleY) {
  std::size_t n = std::size_t(w_) * h_;
  int rx = radius(b.blurX, scaleX), ry = radius(b.blurY, scaleY);
  if (n == 0 || (rx == 0 && ry == 0)) return;
  std::vector<float> plane(n);
  for (int c = 0; c < 4; ++c) {
    // Colours are blurred multiplied by alpha, so clear pixels add no dark fringe.
    for (std::size_t i = 0; i < n; ++i) plane[i] = px_[i * 4 + c];
    boxBlur(plane, w_, h_, rx, ry, passesOf(b.quality));
    for (std::size_t i = 0; i < n; ++i) px_[i * 4 + c] = plane[i];
  }
}

// The caller owns the surface and must free it; an empty canvas or a failed allocation gives null.
SDL_Surface* Canvas::toSurface() const {
  if (w_ <= 0 || h_ <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* base = static_cast<std::uint8_t*>(s->pixels);
  auto to8 = [](float v) { return std::uint32_t(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
  for (int y = 0; y < h_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * s->pitch);
    const float* p = &px_[std::size_t(y) * w_ * 4];
    for (int x = 0; x < w_; ++x, p += 4) {
      float a = std::min(1.0f, p[3]);
      if (a <= 0) {
        row[x] = 0;
        continue;
      }
      // Dividing by alpha restores plain colour: a stored 0.25 at alpha 0.5 is 0.5, written as
      // 128.
      row[x] = (to8(a) << 24) | (to8(p[0] / a) << 16) | (to8(p[1] / a) << 8) | to8(p[2] / a);
    }
  }
  return s;
}

}  // namespace lw::frontend
