#include "looks.h"

#include <algorithm>
#include <tuple>

namespace shell::looks {

std::shared_ptr<lw::Art> art(std::string name, std::string symbol, lw::Rect box) {
  return std::make_shared<lw::Art>(std::move(name), std::move(symbol), box);
}

std::shared_ptr<lw::TextField> words(std::string name, const Words& w) {
  auto t = std::make_shared<lw::TextField>(std::move(name), w.box, w.text, w.size, w.color);
  t->setAlign(lw::TextField::Align::Center);
  t->setBold(w.bold);
  // Words never take a press themselves: the button or screen under them does.
  t->setInputEnabled(false);
  return t;
}

namespace {

enum class Veil { None, Light, Dark };

std::shared_ptr<lw::DisplayObject> look(const ButtonLook& s, Veil veil) {
  auto c = std::make_shared<lw::Container>();
  const double w = s.box.w, h = s.box.h;
  // Pressed in: the whole look sinks by two pixels.
  const double dy = veil == Veil::Dark ? 2 : 0;
  auto kind = s.round ? lw::Shape::Kind::Ellipse : lw::Shape::Kind::RoundRect;
  lw::Rect face = lw::Rect::of(0, dy, w, h);
  if (s.rimmed) {
    // The rim stays put while the face sinks: the control's outline does not move under a finger.
    constexpr double kLight = 3, kRim = 5;
    for (auto [name, inset, colour] : {std::tuple{"rimLight", 0.0, 0xFFF4D8u},
                                       std::tuple{"rimDark", kLight, 0x1C1410u}}) {
      auto ring = std::make_shared<lw::Shape>(
          name, kind, lw::Rect::of(inset, inset, w - 2 * inset, h - 2 * inset), colour);
      ring->setRadius(std::max(0.0, s.radius - inset));
      ring->setInputEnabled(false);
      c->addChild(ring);
    }
    face = lw::Rect::of(kRim, kRim + dy, w - 2 * kRim, h - 2 * kRim);
  }
  c->addChild(art("face", s.symbol, face));
  if (veil != Veil::None) {
    auto shade = std::make_shared<lw::Shape>("veil", kind, face,
                                             veil == Veil::Light ? 0xFFFFFF : 0x000000,
                                             veil == Veil::Light ? 0.16 : 0.22);
    shade->setRadius(s.radius);
    shade->setInputEnabled(false);
    c->addChild(shade);
  }
  for (const Words* w : {&s.label, &s.caption}) {
    if (w->text.empty()) continue;
    Words moved = *w;
    moved.box.y += dy;
    c->addChild(words(w == &s.label ? "label" : "caption", moved));
  }
  return c;
}

}  // namespace

std::shared_ptr<lw::PushButton> button(std::string name, const ButtonLook& spec) {
  auto b = std::make_shared<lw::PushButton>(std::move(name), look(spec, Veil::None),
                                            look(spec, Veil::Light), look(spec, Veil::Dark));
  b->setPosition(spec.box.x, spec.box.y);
  // The button itself takes the press, not the art of its look: the looks are swapped while the
  // pointer is down, and a press on a look that has gone would make no click.
  b->setChildInputEnabled(false);
  return b;
}

}  // namespace shell::looks
