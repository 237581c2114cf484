#include "frontend/shape_raster.h"

#include <algorithm>
#include <cmath>

namespace lw::frontend {

namespace {

// Coverage of a pixel whose centre is at signed distance d from an edge (negative inside).
float coverage(double d) {
  return float(std::clamp(0.5 - d, 0.0, 1.0));
}

double roundRectDistance(double px, double py, double hx, double hy, double r) {
  double qx = std::abs(px) - (hx - r), qy = std::abs(py) - (hy - r);
  double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double ellipseDistance(double px, double py, double a, double b) {
  if (a <= 0 || b <= 0) return 1;
  double k0 = std::sqrt((px * px) / (a * a) + (py * py) / (b * b));
  double k1 = std::sqrt((px * px) / (a * a * a * a) + (py * py) / (b * b * b * b));
  if (k1 <= 0) return -std::min(a, b);
  return k0 * (k0 - 1.0) / k1;
}

}  // namespace

SDL_Surface* rasteriseShape(Shape::Kind kind, int w, int h, std::uint32_t fill, double fillAlpha,
                            double radius, std::uint32_t stroke, double strokeWidth) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  double sw = std::max(0.0, strokeWidth);
  double hx = w / 2.0 - sw / 2.0, hy = h / 2.0 - sw / 2.0;
  double r = std::clamp(kind == Shape::Kind::RoundRect ? radius : 0.0, 0.0,
                        std::max(0.0, std::min(hx, hy)));
  float fa = float(std::clamp(fillAlpha, 0.0, 1.0));
  auto pixel = [&](double d) -> std::uint32_t {
    float inFill = coverage(d) * fa;
    float inStroke = sw > 0 ? coverage(std::abs(d) - sw / 2.0) : 0.0f;
    // Stroke over fill, in straight alpha.
    float a = inStroke + inFill * (1 - inStroke);
    if (a <= 0) return 0;
    auto mix = [&](int shift) {
      float f = float((fill >> shift) & 0xFF), k = float((stroke >> shift) & 0xFF);
      float v = (k * inStroke + f * inFill * (1 - inStroke)) / a;
      return std::uint32_t(std::clamp(std::lround(v), 0L, 255L));
    };
    return (std::uint32_t(std::lround(a * 255)) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
  };
  // Deep inside (past the stroke and the anti-aliased edge) every pixel is the same, and far
  // enough outside every pixel is clear (as the new surface already is). Along a row of a
  // rectangle the distance to the edge only grows away from the middle, so each half-row is
  // split by two binary searches into the inside (filled at once), the edge (measured pixel by
  // pixel) and the outside (left clear). This keeps a large panel from costing milliseconds.
  const std::uint32_t inside = pixel(-1e9);
  const double deep = sw / 2.0 + 0.5 + 1e-6;  // at or past this far in, a pixel is `inside`
  const double clear = sw / 2.0 + 0.5;        // at or past this far out, it is clear
  auto* base = static_cast<std::uint8_t*>(s->pixels);
  const int half = (w + 1) / 2;  // the columns [half, w) mirror [0, w - half)
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * s->pitch);
    double py = y + 0.5 - h / 2.0;
    auto distance = [&](int x) {
      double px = x + 0.5 - w / 2.0;
      return kind == Shape::Kind::Ellipse ? ellipseDistance(px, py, hx, hy)
                                          : roundRectDistance(px, py, hx, hy, r);
    };
    if (kind == Shape::Kind::Ellipse) {
      for (int x = 0; x < w; ++x) row[x] = pixel(distance(x));
      continue;
    }
    // Columns of the right half, from the middle out: [w - half, in) inside, [in, out) edge.
    const int first = w - half;
    auto firstAtLeast = [&](double bar, bool farther) {
      int lo = first, hi = w;  // the first column whose distance passes the bar
      while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        double d = distance(mid);
        if (farther ? d >= bar : d > -bar) hi = mid; else lo = mid + 1;
      }
      return lo;
    };
    const int in = firstAtLeast(deep, false), out = std::max(in, firstAtLeast(clear, true));
    // The same columns mirrored on the left: x and w - 1 - x are equally far from the middle.
    if (in > first) {
      std::fill(row + first, row + in, inside);
      std::fill(row + (w - in), row + (w - first), inside);
    }
    for (int x = in; x < out; ++x) {
      std::uint32_t v = pixel(distance(x));
      row[x] = v;
      row[w - 1 - x] = v;
    }
  }
  return s;
}

}  // namespace lw::frontend
