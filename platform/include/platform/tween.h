#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace lw {

enum class Ease {
  Linear,
  QuadOut,    // the default: 1 - (1 - t)^2
  BounceOut,  // drops and bounces to rest
  CircIn,     // 1 - sqrt(1 - t^2)
};

// The eased progress for t in [0, 1].
double ease(Ease e, double t);

using TweenId = unsigned long long;

// A tween of one or more number properties of one object (see DisplayObject::get/set), each in a
// straight line from its value at the start to its target. With a control point, x and y follow
// the quadratic Bezier curve from their start through the control point to their targets.
struct TweenSpec {
  std::vector<std::pair<std::string, double>> to;
  double seconds = 0.5;
  Ease ease = Ease::QuadOut;
  std::optional<Point> control;
  // Runs after each step, with the eased progress.
  std::function<void(double)> onUpdate;
  // Runs once, at the end time, after the final values are set.
  std::function<void()> onComplete;
};

}  // namespace lw
