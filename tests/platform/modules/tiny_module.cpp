// A tiny game module for the loader's tests: on its frame 1 it starts a repeating timer, a
// tween and a delay, registers listeners on the stage, and plays a looping sound. Its counter
// is a global of the library, so a second load that really reloaded the code starts again at 1.

#include "platform/platform.h"

namespace {

int created = 0;

class TinyRoot : public lw::Clip {
 public:
  TinyRoot() : lw::Clip("tiny", 2) {
    ++created;
    lw::SoundLibrary lib;
    lw::SoundData hum;
    hum.sampleRate = 1000;
    hum.samples.assign(1000, 0);
    lib.add("hum", hum);
    lw::runtime().audio().setLibrary(lw::runtime().currentScope(), std::move(lib));
    place(1, 2, [] {
      return std::make_shared<lw::Shape>("face", lw::Shape::Kind::Rect,
                                         lw::Rect::of(100, 100, 200, 100), 0x336699);
    });
    setFrameAction(1, [this] {
      stop();
      auto& rt = lw::runtime();
      rt.setInterval(1000, [this] { ++ticks; });
      rt.setTimeout(60000, [this] { ++ticks; });
      rt.tween(*find("face"), lw::TweenSpec{{{"x", 300}}, 30.0});
      stage()->on(lw::EventType::Press, "tiny_press", [this](const lw::Event&) { ++presses; });
      stage()->on(lw::EventType::Frame, "tiny_frame", [this](const lw::Event&) { ++frames; });
      rt.audio().play("hum", 0, 1000);
      set("created", created);
    });
  }
  int ticks = 0;
  int presses = 0;
  int frames = 0;
};

}  // namespace

LATCHWORK_MODULE(new TinyRoot())
