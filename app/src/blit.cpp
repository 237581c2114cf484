#include "frontend/blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lw::frontend {

namespace {

// d + (s - d) * a / 256 on the red and blue bytes, then on the green one: SDL's own blend of a
// pixel with per-pixel alpha, so that what it drew before and what is drawn here agree.
inline std::uint32_t blend(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  std::uint32_t s1 = s & 0xFF00FF, d1 = d & 0xFF00FF;
  d1 = (d1 + (((s1 - d1) * a) >> 8)) & 0xFF00FF;
  std::uint32_t s2 = s & 0xFF00, d2 = d & 0xFF00;
  d2 = (d2 + (((s2 - d2) * a) >> 8)) & 0xFF00;
  return d1 | d2;
}

// A few pixels put over others, each source alpha modulated by `mod` (255: none). Written
// without branches on the pixels, so that the compiler draws several at once.
inline void overPixels(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t mod,
                       std::uint32_t force) {
  for (int x = 0; x < n; ++x) {
    const std::uint32_t p = s[x] | force, q = d[x];
    std::uint32_t a = p >> 24;
    if (mod != 255) a = (a * mod * 257 + 257 * 127) >> 16;  // a * mod / 255, rounded
    const std::uint32_t b = blend(p, q, a) | (q & 0xFF000000);
    const std::uint32_t whole = (p & 0xFFFFFF) | (q & 0xFF000000);
    d[x] = a == 255 ? whole : b;
  }
}

// A row of pixels put over another. Art is mostly clear or mostly solid over long runs: eight
// pixels at a time, a run all clear is passed over and, at full alpha, one all solid copied.
void overRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t mod,
             std::uint32_t force) {
  constexpr int kRun = 8;
  int x = 0;
  if (mod == 255 && force == 0) {
    for (; x + kRun <= n; x += kRun) {
      std::uint32_t any = 0, all = 0xFF000000u;
      for (int k = 0; k < kRun; ++k) any |= s[x + k], all &= s[x + k];
      if ((any >> 24) == 0) continue;
      if ((all >> 24) == 0xFF) {
        for (int k = 0; k < kRun; ++k) d[x + k] = (s[x + k] & 0xFFFFFF) | (d[x + k] & 0xFF000000);
        continue;
      }
      overPixels(d + x, s + x, kRun, 255, 0);
    }
  } else if (force == 0) {
    for (; x + kRun <= n; x += kRun) {
      std::uint32_t any = 0;
      for (int k = 0; k < kRun; ++k) any |= s[x + k];
      if ((any >> 24) != 0) overPixels(d + x, s + x, kRun, mod, 0);
    }
  }
  overPixels(d + x, s + x, n - x, mod, force);
}

inline const std::uint32_t* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                std::size_t(y) * std::size_t(s.pitch));
}
inline std::uint32_t* row(SDL_Surface& s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                          std::size_t(y) * std::size_t(s.pitch));
}

// Where a destination column or row samples the source: the two texels either side of its
// centre and the weight (0-256) of the second, as a bilinear filter of whole pictures does.
struct Tap {
  int a, b;
  std::uint32_t w;
};
void taps(std::vector<Tap>& out, int from, int count, int boxStart, int boxSize, int srcSize,
          bool mirrored) {
  out.resize(std::size_t(count));
  const double k = double(srcSize) / boxSize;
  for (int i = 0; i < count; ++i) {
    double u = (from + i + 0.5 - boxStart) * k - 0.5;
    if (mirrored) u = srcSize - 1 - u;
    u = std::clamp(u, 0.0, double(srcSize - 1));
    int a = int(u);
    int b = std::min(a + 1, srcSize - 1);
    out[std::size_t(i)] = {a, b, std::uint32_t(std::lround((u - a) * 256))};
  }
}

// The two texels' mix, byte by byte (all four channels), weight w of the second out of 256.
inline std::uint32_t mix(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  std::uint32_t rb = ((p & 0xFF00FF) * (256 - w) + (q & 0xFF00FF) * w) >> 8;
  std::uint32_t ag = (((p >> 8) & 0xFF00FF) * (256 - w) + ((q >> 8) & 0xFF00FF) * w) >> 8;
  return (rb & 0xFF00FF) | ((ag & 0xFF00FF) << 8);
}

}  // namespace

void blitPicture(SDL_Surface& dst, const SDL_Surface& src, const SDL_Rect& to, const SDL_Rect& clip,
                 std::uint8_t alpha, bool opaque, int flip) {
  SDL_Rect surface{0, 0, dst.w, dst.h}, area, vis;
  if (alpha == 0 || src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) return;
  if (!SDL_IntersectRect(&clip, &surface, &area) || !SDL_IntersectRect(&to, &area, &vis)) return;
  const bool mx = flip & SDL_FLIP_HORIZONTAL, my = flip & SDL_FLIP_VERTICAL;
  const std::uint32_t mod = alpha;
  const std::uint32_t force = opaque ? 0xFF000000u : 0;  // an opaque picture's alpha byte is not read

  // At its own size, or within a pixel or two of it (a box rounded to whole pixels), a picture
  // is drawn texel for pixel: filtering would change nothing to see and cost a full pass.
  if (std::abs(to.w - src.w) <= 2 && std::abs(to.h - src.h) <= 2) {
    const bool sameW = to.w == src.w;
    thread_local std::vector<std::uint32_t> picked;
    picked.resize(std::size_t(vis.w));
    auto nearest = [](int i, int box, int size) {
      return std::min(size - 1, int((std::int64_t(i) * size + size / 2) / box));
    };
    for (int y = vis.y; y < vis.y + vis.h; ++y) {
      int sy = to.h == src.h ? y - to.y : nearest(y - to.y, to.h, src.h);
      if (my) sy = src.h - 1 - sy;
      const std::uint32_t* s = row(src, sy);
      std::uint32_t* d = row(dst, y) + vis.x;
      const int sx0 = vis.x - to.x;
      const std::uint32_t* from = s + sx0;
      if (!sameW || mx) {
        for (int x = 0; x < vis.w; ++x) {
          int sx = sameW ? sx0 + x : nearest(sx0 + x, to.w, src.w);
          picked[std::size_t(x)] = s[mx ? src.w - 1 - sx : sx];
        }
        from = picked.data();
      }
      if (opaque && mod == 255)
        std::memcpy(d, from, std::size_t(vis.w) * 4);
      else
        overRow(d, from, vis.w, mod, force);
    }
    return;
  }

  // Stretched: the taps of every visible column and row once; each source row that a visible
  // row reads is stretched across once (a picture enlarged many times over reads each of its
  // rows for many rows of the screen), and a row of the screen is the mix of its two.
  thread_local std::vector<Tap> cols, rows;
  thread_local std::vector<std::uint32_t> wide[2], line;
  taps(cols, vis.x, vis.w, to.x, to.w, src.w, mx);
  taps(rows, vis.y, vis.h, to.y, to.h, src.h, my);
  for (auto& w : wide) w.resize(std::size_t(vis.w));
  line.resize(std::size_t(vis.w));
  int held[2] = {-1, -1};  // the source row each of wide[] holds
  auto find = [&](int sy) { return held[0] == sy ? 0 : held[1] == sy ? 1 : -1; };
  auto fill = [&](int k, int sy) {
    const std::uint32_t* r = row(src, sy);
    std::uint32_t* out = wide[k].data();
    for (int i = 0; i < vis.w; ++i) {
      const Tap& tx = cols[std::size_t(i)];
      out[i] = mix(r[tx.a], r[tx.b], tx.w);
    }
    held[k] = sy;
  };
  for (int j = 0; j < vis.h; ++j) {
    const Tap& ty = rows[std::size_t(j)];
    const int b = ty.w == 0 ? ty.a : ty.b;
    int ka = find(ty.a);
    if (ka < 0) fill(ka = find(b) == 0 ? 1 : 0, ty.a);
    int kb = find(b);
    if (kb < 0) fill(kb = 1 - ka, b);
    const std::uint32_t* lines[2] = {wide[ka].data(), wide[kb].data()};
    const std::uint32_t* l = lines[0];
    std::uint32_t* d = row(dst, vis.y + j) + vis.x;
    const bool copy = opaque && mod == 255;  // the mix goes straight into the surface
    if (lines[1] != lines[0]) {
      // Byte by byte in 16 bits (w and 256 - w are at most 256), which the compiler draws
      // many bytes at a time.
      auto* m = reinterpret_cast<std::uint8_t*>(copy ? d : line.data());
      const auto* a = reinterpret_cast<const std::uint8_t*>(lines[0]);
      const auto* b = reinterpret_cast<const std::uint8_t*>(lines[1]);
      const std::uint16_t w = std::uint16_t(ty.w), rest = std::uint16_t(256 - ty.w);
      for (std::size_t i = 0, n = std::size_t(vis.w) * 4; i < n; ++i)
        m[i] = std::uint8_t((std::uint16_t(a[i] * rest) + std::uint16_t(b[i] * w)) >> 8);
      if (copy) continue;
      l = line.data();
    }
    if (copy)
      std::memcpy(d, l, std::size_t(vis.w) * 4);
    else
      overRow(d, l, vis.w, mod, force);
  }
}

}  // namespace lw::frontend
