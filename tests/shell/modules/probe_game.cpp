// A small game module for the shell's tests. Its root plays looping music, listens on the stage,
// runs a clock, and keeps a little state of its own, all of which must end with an unload. What
// it does is readable from its root's number properties:
//   made     how many roots this copy of the library has made (1 in a freshly loaded library)
//   ticks    seconds counted by its own clock
//   presses  presses heard on the stage
#include <memory>

#include "platform/platform.h"

namespace {

// Library state: a library that was really unloaded starts again from 0.
int made = 0;

class ProbeGame : public lw::Clip {
 public:
  ProbeGame() : lw::Clip("probeGame", 2) {
    set("made", ++made);
    lw::SoundData music;
    music.samples.assign(44100, 0);
    lw::SoundLibrary lib;
    lib.add("bgsnd", music);
    lw::runtime().audio().setLibrary(lw::runtime().currentScope(), std::move(lib));

    place(1, 2, [] {
      return std::make_shared<lw::Shape>("backdrop", lw::Shape::Kind::Rect,
                                         lw::Rect::of(0, 0, 800, 480), 0x335544);
    });
    place(1, 1, [] {
      return std::make_shared<lw::Shape>("playbtn", lw::Shape::Kind::Rect,
                                         lw::Rect::of(350, 300, 100, 60), 0xEEDD88);
    });
    setFrameAction(1, [this] { title(); });
    setFrameAction(2, [this] { stop(); });
  }

 private:
  void title() {
    stop();
    auto& rt = lw::runtime();
    std::weak_ptr<lw::DisplayObject> self = weak_from_this();
    rt.audio().play("bgsnd", 1, 10000);
    rt.stage().on(lw::EventType::Press, "stag_press_fun", [self](const lw::Event&) {
      if (auto s = self.lock()) s->set("presses", s->get("presses") + 1);
    });
    rt.setInterval(1000, [self] {
      if (auto s = self.lock()) s->set("ticks", s->get("ticks") + 1);
    });
    if (auto* play = childByName("playbtn"))
      play->on(lw::EventType::Click, "goto_play", [self](const lw::Event&) {
        if (auto s = self.lock()) static_cast<lw::Clip*>(s.get())->stopAt(2);
      });
  }
};

}  // namespace

LATCHWORK_MODULE(new ProbeGame())
