/*
 * Picks the horizontal and vertical scale of a stage for a given output size.
 */
#include "frontend/stage_view.h"

namespace lw::frontend {

StageView StageView::fit(ScaleMode mode, double stageWidth, double stageHeight, int width,
                         int height, double density) {
  StageView v;
  v.width = width;
  v.height = height;
  // A size of zero or less falls through to density, avoiding division by zero.
  if (mode == ScaleMode::ExactFit && stageWidth > 0 && stageHeight > 0 && width > 0 && height > 0) {
    v.sx = width / stageWidth;
    v.sy = height / stageHeight;
  } else if (density > 0) {
    v.sx = v.sy = density;
  }
  return v;
}

}  // namespace lw::frontend
