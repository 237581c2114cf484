#include "shell/pause_overlay.h"

#include "bind.h"
#include "looks.h"
#include "platform/runtime.h"

namespace shell {

using namespace looks;

PauseOverlay::PauseOverlay() : lw::Clip("pauseMclip", 2) {
  // Frame 1 stands empty, so the app below is seen and pressed as if the overlay were not there.
  // Frame 2 covers the whole stage: the veil takes every press that misses back_btn.
  place(2, 2, [] { return art("veil", "shell/veil.svg", lw::Rect::of(0, 0, kStageW, kStageH)); });
  place(2, 2,
        [] { return art("panel", "shell/pause_panel.svg", lw::Rect::of(230, 92, 340, 300)); });
  place(2, 2, [] {
    return words("pausedTitle", {"Paused", lw::Rect::of(230, 196, 340, 50), 38, kCream, true});
  });
  // What holding does, and what it does not: the game's clock is not the app's to stop.
  place(2, 2, [] {
    return words("pausedHint",
                 {"Tap Continue to play on.", lw::Rect::of(230, 240, 340, 24), 17, 0xC9D2E3});
  });
  place(2, 2, [] {
    return words("clockHint",
                 {"Your game's clock keeps running.", lw::Rect::of(230, 263, 340, 24), 17, 0xC9D2E3});
  });
  place(2, 2, [] {
    ButtonLook s;
    s.symbol = "shell/button_brass.svg";
    s.box = lw::Rect::of(280, 290, 240, 80);
    s.radius = 40;
    s.label = {"Continue", lw::Rect::of(0, 18, 240, 44), 32, kInk, true};
    return button("back_btn", s);
  });

  // The overlay's frame is the app's hold; the platform is told, so a game can hear of it.
  setFrameAction(1, [this] {
    stop();
    lw::runtime().setHeld(false);
  });
  setFrameAction(2, [this] {
    stop();
    lw::runtime().setHeld(true);
    if (auto* back = childByName("back_btn"))
      back->on(lw::EventType::Click, "clk_fun", bindHandler(this, &PauseOverlay::resume));
  });
}

void PauseOverlay::resume(const lw::Event&) {
  stopAt(1);
}

}  // namespace shell
