#pragma once

#include <algorithm>
#include <cmath>

namespace lw {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box. An empty box (no content) overlaps nothing and contains nothing.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool empty = true;

  static constexpr Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  Point center() const { return {x + w / 2, y + h / 2}; }

  bool contains(Point p) const {
    return !empty && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  // Boxes that only touch along an edge do not overlap.
  constexpr bool overlaps(const Rect& o) const {
    return !empty && !o.empty && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const {
    if (empty) return o;
    if (o.empty) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return Rect::of(l, t, r - l, b - t);
  }
  Rect intersected(const Rect& o) const {
    if (!overlaps(o)) return Rect{};
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return Rect::of(l, t, r - l, b - t);
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine transform without rotation or shear: p' = (p * scale) + translation.
struct Transform {
  double sx = 1, sy = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Point invert(Point p) const {
    return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
  }
  Rect apply(const Rect& r) const {
    if (r.empty) return r;
    Point a = apply(Point{r.x, r.y}), b = apply(Point{r.right(), r.bottom()});
    return Rect::of(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                    std::abs(b.y - a.y));
  }
  // this after inner: first inner, then this.
  Transform then(const Transform& outer) const {
    return {sx * outer.sx, sy * outer.sy, tx * outer.sx + outer.tx, ty * outer.sy + outer.ty};
  }
};

}  // namespace lw
