#pragma once

// The walkthrough window `walk`: a long text in a masked window, scrolled by dragging a thumb
// along a track or paged by a tap on the track, and above it the next-step hint, told one tier
// per tap of its HINT button. It stands on every frame of a play, hidden left of the stage (x = -850) until
// the menu panel's text button slides it in (x = 0). Positions are in the window's own space.

#include <string>

#include "engine/game_config.h"
#include "engine/hint.h"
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

  void grabThumb(const lw::Event& e);
  void dragThumb(const lw::Event& e);
  void releaseThumb(const lw::Event& e);
  void slideOut(const lw::Event& e);
  // A press on the track above the thumb pages up, below it pages down.
  void pageTrack(const lw::Event& e);
  // The HINT button: one tier more of the hint for the play's next step.
  void showMoreHint(const lw::Event& e);
  // Back to the prompt; each time the window comes in, the hint starts again from nothing.
  void resetHint();
  // Tiers of the hint shown, 0..3.
  int hintTiers = 0;

 private:
  void scrollTo(double percent);
  Hint hintShown_;
  double pointerY(const lw::Event& e) const;
  void endDrag();
};

}  // namespace lw::engine
