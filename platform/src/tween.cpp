/*
 * Turns a progress value into an eased one, clamping it to 0..1 before choosing the curve.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

namespace lw {

static double bounceOut(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  // The last arc ends exactly at 1: for t = 1, 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
  }
  return t;
}

}  // namespace lw
