#pragma once

// Where the authored stage stands in a window: exact fit stretches it over the whole window on
// both axes; no scale shows it at one stage pixel per window unit in the top-left corner. The
// renderer uses it in output pixels, input mapping in window coordinates.

#include "platform/geometry.h"
#include "platform/services.h"

namespace lw::frontend {

struct StageView {
  double sx = 1, sy = 1, tx = 0, ty = 0;
  int width = 0, height = 0;  // of the surface the stage is shown on

  // density: surface units per window unit (output pixels per point on a high-density screen).
  static StageView fit(ScaleMode mode, double stageWidth, double stageHeight, int width, int height,
                       double density = 1);
  Transform transform() const { return {sx, sy, tx, ty}; }
  Point toStage(Point p) const { return transform().invert(p); }
  Point fromStage(Point p) const { return transform().apply(p); }
  friend bool operator==(const StageView&, const StageView&) = default;
};

}  // namespace lw::frontend
