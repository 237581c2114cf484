#pragma once

// The drop-down menu panel `walkBg`: pause, mute, the outline of what can be tapped, the
// walkthrough and a close button. It stands
// on every frame of a play, hidden above the stage (y = -500) until the walkthrough button drops
// it in (y = 0). It is drawn, and takes presses, only below the banner band.

#include "engine/game_config.h"
#include "platform/platform.h"

namespace lw::engine {

class MenuPanel : public lw::Clip {
 public:
  static constexpr double kShownY = 0;
  static constexpr double kHiddenY = -500;

  explicit MenuPanel(const PlayTheme& theme);

  // Click handlers of closeBtn and textBtn.
  void raisePanel(const lw::Event& e);
  void openWalkthrough(const lw::Event& e);
  // Click handler of showBtn: the panel goes up and the scene's pressable objects are outlined.
  void outlinePressables(const lw::Event& e);
};

}  // namespace lw::engine
