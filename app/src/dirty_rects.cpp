#include "frontend/dirty_rects.h"

#include <cstddef>

namespace lw::frontend {

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

}  // namespace

DirtyRects diffFrames(const std::vector<DrawItem>& now, const std::vector<DrawItem>& before,
                      const SDL_Rect& screen) {
  DirtyRects out;
  std::vector<SDL_Rect>& dirty = out.boxes;
  // The lists agree at both ends in the usual frame; only the middle is compared, pair by pair
  // when it has the same length (objects that moved), as a whole when not (objects added or
  // removed).
  std::size_t n = now.size(), m = before.size();
  std::size_t head = 0;
  while (head < n && head < m && now[head].sameAs(before[head])) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && now[n - 1 - tail].sameAs(before[m - 1 - tail]))
    ++tail;
  auto mark = [&](const SDL_Rect& r) {
    SDL_Rect b;
    if (r.w > 0 && r.h > 0 && SDL_IntersectRect(&r, &screen, &b)) dirty.push_back(b);
  };
  if (n - head - tail == m - head - tail) {
    for (std::size_t i = head; i < n - tail; ++i) {
      if (now[i].sameAs(before[i])) continue;
      mark(now[i].bounds());
      mark(before[i].bounds());
    }
  } else {
    for (std::size_t i = head; i < n - tail; ++i) mark(now[i].bounds());
    for (std::size_t i = head; i < m - tail; ++i) mark(before[i].bounds());
  }
  // Merge boxes that overlap, and give up on boxes past a handful or most of the screen.
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < dirty.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < dirty.size(); ++j)
        if (SDL_HasIntersection(&dirty[i], &dirty[j])) {
          dirty[i] = unite(dirty[i], dirty[j]);
          dirty.erase(dirty.begin() + std::ptrdiff_t(j));
          merged = true;
          break;
        }
  }
  std::int64_t area = 0;
  for (const SDL_Rect& r : dirty) area += std::int64_t(r.w) * r.h;
  if (dirty.size() > kMaxDirtyRects || area * 2 > std::int64_t(screen.w) * screen.h)
    out.full = true;
  return out;
}

}  // namespace lw::frontend
