/*
 * Builds a stage laid out on 800 by 480 units and hands it out through makeTestStage as a plain
 * display object. Constructing it only registers an action on frame 1, and that action does the
 * real work. It sets the lifecycle modes and installs a synthesised sound library, then adds the
 * scenery, buttons and masked strip. After that the stage runs on callbacks: clicks play cues,
 * hovering switches a filter, and each finished tween starts the opposite one.
 */
#include <cmath>

#include "frontend/app.h"
#include "platform/platform.h"
#include "platform/synth.h"

namespace lw::frontend {

namespace {

// Each call builds a new container, so the three looks of a button share no objects. dy moves only
// the label: 16 centres its 32-high box on the 64-high face, and the third look passes 2 to push
// the text down.
std::shared_ptr<DisplayObject> buttonLook(std::uint32_t fill, std::uint32_t edge, const char* label,
                                          double dy) {
  auto look = std::make_shared<Container>();
  auto face =
      std::make_shared<Shape>("face", Shape::Kind::RoundRect, Rect::of(0, 0, 200, 64), fill);
  face->setRadius(16);
  face->setStroke(edge, 3);
  look->addChild(face);
  auto text =
      std::make_shared<TextField>("label", Rect::of(0, 16 + dy, 200, 32), label, 22, 0xFFFFFF);
  text->setAlign(TextField::Align::Center);
  text->setBold(true);
  text->setInputEnabled(false);
  look->addChild(text);
  return look;
}

// The stage a build without the shell shows: every kind of drawing the renderer does (shapes,
// text, push buttons, glow, a mask, a running tween) and the cues of the synthesiser.
class TestStage : public Clip {
 public:
  TestStage() : Clip("testStage", 1) {
    // Building waits for the frame because scroll calls weak_from_this, which yields an empty
    // pointer while the constructor is still running.
    setFrameAction(1, [this] { build(); });
  }

 private:
  void build() {
    Runtime& rt = runtime();
    rt.lifecycle().setIdleMode(IdleMode::KeepAwake);
    rt.lifecycle().setAspectRatio(AspectRatio::Landscape);
    rt.lifecycle().setScaleMode(ScaleMode::ExactFit);
    synth::Theme theme;
    theme.root = 62;
    theme.scale = synth::kDorian;
    theme.tempo = 76;
    rt.audio().setLibrary(kAppScope, synth::gameSounds(theme));

    // A dusk sky in bands, a floor, and a soft moon.
    const std::uint32_t bands[] = {0x1B1F3B, 0x252A4F, 0x2F3563, 0x3B4178, 0x4A4F8A, 0x5C5E96};
    // Six bands of 60 fill y 0 to 360, exactly where the floor begins.
    for (int i = 0; i < 6; ++i)
      addChild(std::make_shared<Shape>("sky" + std::to_string(i), Shape::Kind::Rect,
                                       Rect::of(0, i * 60, 800, 60), bands[i]));
    addChild(
        std::make_shared<Shape>("floor", Shape::Kind::Rect, Rect::of(0, 360, 800, 120), 0x2A2233));
    addChild(
        std::make_shared<Shape>("moon", Shape::Kind::Ellipse, Rect::of(640, 70, 90, 90), 0xF4EBC8));
    auto title =
        std::make_shared<TextField>("title", Rect::of(0, 96, 800, 60), "Latchwork", 48, 0xF4EBC8);
    title->setAlign(TextField::Align::Center);
    title->setBold(true);
    addChild(title);
    auto note =
        std::make_shared<TextField>("note", Rect::of(100, 160, 600, 60),
                                    "A test stage: this build has no shell. Tap a button to hear "
                                    "a cue; hover it to see it glow.",
                                    16, 0xC9C6E8);
    note->setAlign(TextField::Align::Center);
    note->setMultiline(true);
    addChild(note);

    const char* names[3] = {"Kelpmoor", "Dunwhistle", "Pogwarren"};
    const char* cues[3] = {"drop", "collect", "dropfail"};
    const std::uint32_t fills[3] = {0x2E7D6B, 0x7A4E9C, 0xB5683A};
    for (int i = 0; i < 3; ++i) {
      // The other two looks shift every colour channel by 0x10, so 0x2E7D6B becomes 0x3E8D7B and
      // 0x1E6D5B. A new fill needs channels from 0x10 to 0xEF, or a carry or borrow spills into
      // the next channel.
      auto b = std::make_shared<PushButton>("b" + std::to_string(i + 1),
                                            buttonLook(fills[i], 0xF4EBC8, names[i], 0),
                                            buttonLook(fills[i] + 0x101010, 0xFFFFFF, names[i], 0),
                                            buttonLook(fills[i] - 0x101010, 0xFFFFFF, names[i], 2));
      b->setPosition(70 + i * 230, 250);
      std::string cue = cues[i];
      b->on(EventType::Click, "play_cue", [cue](const Event&) { runtime().audio().play(cue); });
      // The handlers are stored on the button itself, so capturing the shared pointer would make a
      // cycle that keeps it alive.
      DisplayObject* raw = b.get();
      b->on(EventType::Over, "glow_on", [raw](const Event&) {
        GlowFilter g;
        g.blurX = g.blurY = 7;
        g.strength = 3;
        g.inner = true;
        raw->setFilters({g});
      });
      b->on(EventType::Out, "glow_off", [raw](const Event&) { raw->setFilters({}); });
      addChild(b);
    }

    // A strip of tiles seen through a window, scrolling back and forth.
    auto window =
        std::make_shared<Shape>("window", Shape::Kind::Rect, Rect::of(200, 390, 400, 60), 0);
    addChild(window);
    auto strip = std::make_shared<Container>("strip");
    // The tiles span 11 * 70 + 60 = 830, so at x = -240 the last one ends at 590, just inside the
    // window's right edge at 600.
    for (int i = 0; i < 12; ++i) {
      auto tile =
          std::make_shared<Shape>("t" + std::to_string(i), Shape::Kind::RoundRect,
                                  Rect::of(i * 70.0, 0, 60, 60), 0x8FA8FF - 0x0A0800 * (i % 6));
      tile->setRadius(10);
      strip->addChild(tile);
    }
    strip->setPosition(200, 390);
    strip->setMask(window);
    // Must be set before scroll, which dereferences it unchecked.
    strip_ = strip.get();
    addChild(strip);
    scroll(true);
  }

  // The completion callback checks the weak pointer before using this, since the tween may outlast
  // the stage.
  void scroll(bool left) {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    runtime().tween(*strip_, TweenSpec{{{"x", left ? -240.0 : 200.0}},
                                       3.0,
                                       Ease::QuadOut,
                                       std::nullopt,
                                       nullptr,
                                       [this, self, left] {
                                         if (self.lock()) scroll(!left);
                                       }});
  }

  DisplayObject* strip_ = nullptr;
};

}  // namespace

std::shared_ptr<DisplayObject> makeTestStage() {
  return std::make_shared<TestStage>();
}

}  // namespace lw::frontend
