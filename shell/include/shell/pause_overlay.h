#pragma once

#include "platform/clip.h"
#include "platform/display.h"

namespace shell {

// `pauseMclip`: the shell's pause state. Frame 1 (running) draws nothing and takes no input;
// frame 2 (held) dims the whole app, takes every press, and offers `back_btn` to go on.
class PauseOverlay : public lw::Clip {
 public:
  PauseOverlay();

  // Click handler of `back_btn`: releases the hold.
  void resume(const lw::Event& e);

  bool held() const { return currentFrame() == 2; }
};

}  // namespace shell
