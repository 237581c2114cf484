#pragma once

// SDL's events in the runtime's words: mouse and touch become pointer moves, presses, releases
// and leaves at stage coordinates; focus and the app going to the background become activate and
// deactivate. One pointer counts at a time: the first finger down, or the mouse when no finger
// is down.

#include <SDL2/SDL.h>

#include <optional>

#include "frontend/stage_view.h"
#include "platform/runtime.h"

namespace lw::frontend {

class InputMapper {
 public:
  // `windowView` maps window coordinates (those of mouse events) to the stage.
  void handle(const SDL_Event& e, Runtime& rt, const StageView& windowView);
  bool pointerDown() const { return mouseDown_ || finger_.has_value(); }
  bool focused() const { return focused_; }

 private:
  void endPointer(Runtime& rt);
  void loseFocus(Runtime& rt);

  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  SDL_TouchID touch_ = 0;
  bool focused_ = true;
};

}  // namespace lw::frontend
