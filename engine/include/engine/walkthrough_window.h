#pragma once

// The walkthrough window `walk`: a long text in a masked window, scrolled by dragging a thumb
// along a track. It stands on every frame of a play, hidden left of the stage (x = -850) until
// the menu panel's text button slides it in (x = 0). Positions are in the window's own space.

#include <string>

#include "engine/game_config.h"
#include "platform/platform.h"

namespace lw::engine {

class WalkthroughWindow : public lw::Clip {
 public:
  static constexpr double kShownX = 0;
  static constexpr double kHiddenX = -850;

  WalkthroughWindow(const std::string& text, const PlayTheme& theme);
  ~WalkthroughWindow() override;

  double yOffset = 0;
  double topLimit = 0;
  double thumbRange = 0;
  double bottomLimit = 0;
  double scrollPercent = 0;
  double contentRange = 0;

  void thumb_onMouseDown(const lw::Event& e);
  void stage_onMouseMove(const lw::Event& e);
  void stage_onMouseUp(const lw::Event& e);
  void closeBtnFunc(const lw::Event& e);

 private:
  double pointerY(const lw::Event& e) const;
  void endDrag();
};

}  // namespace lw::engine
