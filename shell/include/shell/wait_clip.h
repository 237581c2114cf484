#pragma once

#include "platform/clip.h"

namespace shell {

// `waitMc`: the ad break. Frame 1 is the rest state and draws nothing; frames 2 to 50 are an
// animation that covers the app. At frame 42 it shows the pending interstitial, at frame 49 it
// holds the app behind the pause overlay, and at frame 50 it returns to rest.
class WaitClip : public lw::Clip {
 public:
  static constexpr int kFrames = 50;
  static constexpr int kShowFrame = 42;
  static constexpr int kHoldFrame = 49;

  WaitClip();

  bool breakRunning() const { return currentFrame() > 1; }
};

}  // namespace shell
