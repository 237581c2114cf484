#include "frontend/input.h"

namespace lw::frontend {

void InputMapper::endPointer(Runtime& rt) {
  mouseDown_ = false;
  finger_.reset();
  rt.pointerLeave();
}

void InputMapper::loseFocus(Runtime& rt) {
  // Deactivating ends the pointer first (so a drag always ends); focus lost and the app going
  // to the background come together on a phone and make one deactivate.
  mouseDown_ = false;
  finger_.reset();
  if (focused_) {
    focused_ = false;
    rt.deactivate();
  } else {
    rt.pointerLeave();
  }
}

void InputMapper::handle(const SDL_Event& e, Runtime& rt, const StageView& view) {
  auto fingerPoint = [&](float x, float y) {
    return view.toStage(Point{double(x) * view.width, double(y) * view.height});
  };
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return;
      Point p = view.toStage(Point{double(e.motion.x), double(e.motion.y)});
      rt.pointerMove(p.x, p.y);
      return;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.which == SDL_TOUCH_MOUSEID || finger_ || e.button.button != SDL_BUTTON_LEFT)
        return;
      Point p = view.toStage(Point{double(e.button.x), double(e.button.y)});
      mouseDown_ = true;
      rt.pointerMove(p.x, p.y);
      rt.pointerDown(p.x, p.y);
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || finger_ || e.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        return;
      Point p = view.toStage(Point{double(e.button.x), double(e.button.y)});
      mouseDown_ = false;
      rt.pointerMove(p.x, p.y);
      rt.pointerUp(p.x, p.y);
      return;
    }
    case SDL_FINGERDOWN: {
      if (finger_ || mouseDown_) return;
      finger_ = e.tfinger.fingerId;
      touch_ = e.tfinger.touchId;
      Point p = fingerPoint(e.tfinger.x, e.tfinger.y);
      rt.pointerMove(p.x, p.y);
      rt.pointerDown(p.x, p.y);
      return;
    }
    case SDL_FINGERMOTION: {
      if (!finger_ || *finger_ != e.tfinger.fingerId || touch_ != e.tfinger.touchId) return;
      Point p = fingerPoint(e.tfinger.x, e.tfinger.y);
      rt.pointerMove(p.x, p.y);
      return;
    }
    case SDL_FINGERUP: {
      if (!finger_ || *finger_ != e.tfinger.fingerId || touch_ != e.tfinger.touchId) return;
      finger_.reset();
      Point p = fingerPoint(e.tfinger.x, e.tfinger.y);
      rt.pointerMove(p.x, p.y);
      rt.pointerUp(p.x, p.y, true);
      return;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          endPointer(rt);
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          loseFocus(rt);
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          rt.activate();
          return;
#ifdef __EMSCRIPTEN__
        // A page is told that its tab was hidden (another tab, the phone locked) and shown
        // again: the browser's way of going to the background and back. (On the desktop SDL
        // also hides and shows a window of its own accord, and focus tells what counts there.)
        case SDL_WINDOWEVENT_HIDDEN:
          loseFocus(rt);
          return;
        case SDL_WINDOWEVENT_SHOWN:
          if (!focused_) {
            focused_ = true;
            rt.activate();
          }
          return;
#endif
        default:
          return;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      loseFocus(rt);
      return;
    default:
      return;
  }
}

}  // namespace lw::frontend
