/*
 * Builds the display objects for buttons, texts, backdrops, the clock and the pause screen out of
 * shapes, art and text fields. Nothing is kept between calls: each function returns a new object,
 * and the caller places it and adds its listeners. The composite controls are drawn from their own
 * origin and then moved to their box, except the clock plate, which is drawn directly at its
 * place. Labels go through words, and rims through addRim, which must know the control before the
 * face is added. Inner parts give up their input so that a press belongs to the whole control.
 */
#include "play_clips.h"

#include <cmath>
#include <sstream>

#include "engine/play_controls.h"

namespace lw::engine::art {

namespace {

// Draws one state of a push button. Only the width and height of the box count here, since button
// sets the position. The value dy moves the face, shine and label but not the shadow, which stays
// 5 down: at dy 4 just 1 pixel of it shows below, so the button looks pushed in.
std::shared_ptr<lw::DisplayObject> buttonLook(const std::string& name, lw::Rect box,
                                              const std::string& label, std::uint32_t fill,
                                              const PlayTheme& t, double dy) {
  auto look = std::make_shared<lw::Container>(name);
  auto shadow = std::make_shared<lw::Shape>("shadow", lw::Shape::Kind::RoundRect,
                                            lw::Rect::of(0, 5, box.w, box.h), 0x000000, 0.35);
  // A radius of half the height makes the ends fully round.
  shadow->setRadius(box.h / 2);
  look->addChild(shadow);
  auto face = std::make_shared<lw::Shape>("face", lw::Shape::Kind::RoundRect,
                                          lw::Rect::of(0, dy, box.w, box.h), fill);
  face->setRadius(box.h / 2);
  face->setStroke(t.buttonText, 2);
  look->addChild(face);
  // The shine is inset by a third of the height at both ends, which keeps it clear of the round
  // corners. For a 200 by 60 box it starts at 20 and is 160 wide and 12 high.
  auto shine = std::make_shared<lw::Shape>(
      "shine", lw::Shape::Kind::RoundRect,
      lw::Rect::of(box.h / 3, dy + 5, box.w - box.h * 2 / 3, box.h / 5), 0xFFFFFF, 0.3);
  shine->setRadius(box.h / 10);
  look->addChild(shine);
  // The font follows the height up to a cap of 26: a height of 60 gives 21.6, and from about 72 on
  // the cap holds. The text box is 1.3 times the font size and centred on the face.
  const double size = std::min(26.0, box.h * 0.36);
  look->addChild(words("label", lw::Rect::of(0, dy + (box.h - size * 1.3) / 2, box.w, size * 1.3),
                       label, size, t.buttonText, true));
  return look;
}

}  // namespace

std::shared_ptr<lw::PushButton> button(std::string name, lw::Rect box, const std::string& label,
                                       const PlayTheme& t) {
  // All three looks share one size, so the button does not change its extent sideways between
  // states; only the down look is shifted.
  auto b = std::make_shared<lw::PushButton>(std::move(name),
                                            buttonLook("up", box, label, t.button, t, 0),
                                            buttonLook("over", box, label, t.buttonOver, t, 0),
                                            buttonLook("down", box, label, t.buttonDown, t, 4));
  b->setPosition(box.x, box.y);
  b->setChildInputEnabled(false);
  return b;
}

std::shared_ptr<lw::DisplayObject> backdrop(std::string name, const std::string& symbol,
                                            const PlayTheme& t) {
  const lw::Rect all = lw::Rect::of(0, 0, kStageW, kStageH);
  std::shared_ptr<lw::DisplayObject> bg;
  // An empty symbol selects the plain rectangle in the theme's backdrop colour; otherwise the
  // picture is stretched over the same full-stage box.
  if (symbol.empty())
    bg = std::make_shared<lw::Shape>(std::move(name), lw::Shape::Kind::Rect, all, t.backdrop);
  else
    bg = std::make_shared<lw::Art>(std::move(name), symbol, all);
  // The background takes no input of its own, so it is never the object a press lands on.
  bg->setInputEnabled(false);
  return bg;
}

std::shared_ptr<lw::TextField> words(std::string name, lw::Rect box, std::string text, double size,
                                     std::uint32_t color, bool bold, lw::TextField::Align align) {
  auto w = std::make_shared<lw::TextField>(std::move(name), box, std::move(text), size, color);
  w->setAlign(align);
  w->setBold(bold);
  // Text never takes input, so a label laid over a control cannot catch the press meant for it.
  w->setInputEnabled(false);
  return w;
}

std::shared_ptr<lw::Clip> iconButton(std::string name, lw::Rect box, const std::string& symbol,
                                     const PlayTheme&) {
  auto c = std::make_shared<lw::Clip>(std::move(name), 1);
  c->setPosition(box.x, box.y);
  c->addChild(std::make_shared<lw::Art>("icon", symbol, lw::Rect::of(0, 0, box.w, box.h)));
  // With the icon out of reach, the clip is the object that is pressed.
  c->setChildInputEnabled(false);
  c->setHandCursor(true);
  return c;
}

lw::Rect addRim(lw::Container& control, lw::Rect box, double radius, const PlayTheme& t) {
  // The light ring is a little wider than the dark one: its outer pixel is shared with the
  // room by anti-aliasing.
  constexpr double kLight = 3;
  // Each ring is a filled shape, not a stroke; what shows of it is the part the next layer leaves
  // uncovered. The radius shrinks with the inset so that the curves stay parallel, and stops at 0
  // for a small radius.
  auto ring = [&](const char* name, double inset, std::uint32_t colour) {
    auto s = std::make_shared<lw::Shape>(
        name, lw::Shape::Kind::RoundRect,
        lw::Rect::of(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset), colour);
    s->setRadius(std::max(0.0, radius - inset));
    s->setInputEnabled(false);
    return s;
  };
  // Both go in at index 0, so the order matters: the light ring, added second, ends up under the
  // dark one, and both lie under whatever the control already held. Swapped, the larger light ring
  // would cover the dark one.
  control.addChildAt(ring("rimDark", kLight, t.rimDark), 0);
  control.addChildAt(ring("rimLight", 0, t.rimLight), 0);
  // The face starts 5 in from each edge: 3 of light and 2 of dark. A 60 by 60 box leaves a face of
  // 50 by 50 at offset 5. The width must be above kLight for the dark ring to show.
  return lw::Rect::of(box.x + kRimWidth, box.y + kRimWidth, box.w - 2 * kRimWidth,
                      box.h - 2 * kRimWidth);
}

std::shared_ptr<lw::Clip> rimmedButton(std::string name, lw::Rect box, const std::string& symbol,
                                       const PlayTheme& t) {
  auto c = std::make_shared<lw::Clip>(std::move(name), 1);
  c->setPosition(box.x, box.y);
  // Half the shorter side makes a square box a circle and a longer one a pill. The box passed on
  // starts at 0, 0 because the clip itself has been moved.
  const lw::Rect face =
      addRim(*c, lw::Rect::of(0, 0, box.w, box.h), std::min(box.w, box.h) / 2, t);
  c->addChild(std::make_shared<lw::Art>("icon", symbol, face));
  c->setChildInputEnabled(false);
  c->setHandCursor(true);
  return c;
}

std::shared_ptr<lw::Clip> arrow(std::string name, lw::Rect box, const std::string& symbol,
                                const PlayTheme& t) {
  return rimmedButton(std::move(name), box, symbol, t);
}

std::shared_ptr<lw::DisplayObject> clockPlate(const PlayTheme& t) {
  auto c = std::make_shared<lw::Container>("clockPlate");
  // The container stays at the origin, so kClock is used as it is, without the shift that
  // rimmedButton makes.
  const lw::Rect face = addRim(*c, controls::kClock, 12, t);
  auto plate = std::make_shared<lw::Shape>("plate", lw::Shape::Kind::RoundRect, face, t.panel,
                                           0.85);
  // The rim's radius less its width, 12 - 5 = 7, lets the plate follow the rim's inner curve.
  plate->setRadius(12 - kRimWidth);
  plate->setInputEnabled(false);
  c->addChild(plate);
  c->setInputEnabled(false);
  c->setChildInputEnabled(false);
  return c;
}

std::shared_ptr<lw::TextField> clock(const PlayTheme& t) {
  return words("time_txt", lw::Rect::of(8, 53, 112, 30), "00:00", 24, t.accent, true);
}

std::shared_ptr<lw::Clip> pauseScreen(const PlayTheme& t) {
  auto p = std::make_shared<lw::Clip>("pauseMc", 1);
  // The dimmed cover takes every press, so nothing under it can be reached while paused.
  p->addChild(std::make_shared<lw::Shape>("cover", lw::Shape::Kind::Rect,
                                          lw::Rect::of(0, 0, kStageW, kStageH), 0x000000, 0.72));
  // The resume button sits below where the menu panel drops, so the panel never hides it.
  p->addChild(words("pausedTxt", lw::Rect::of(200, 150, 400, 60), "PAUSED", 48, t.text, true));
  // A lit disc under the icon keeps the button plain to see on the dark cover, whatever the
  // game's icon looks like.
  auto btn = std::make_shared<lw::Clip>("btn", 1);
  // The disc is 108 wide, so its centre is at 346 + 54 = 400, the same as the centre of the text
  // above, 200 + 400 / 2.
  btn->setPosition(346, 312);
  auto disc = std::make_shared<lw::Shape>("disc", lw::Shape::Kind::Ellipse,
                                          lw::Rect::of(0, 0, 108, 108), t.button, 0.9);
  disc->setStroke(t.panelEdge, 3);
  btn->addChild(disc);
  // The icon is inset by 10 on each side of the disc: 10 + 88 + 10 = 108.
  btn->addChild(std::make_shared<lw::Art>("icon", t.resumeIcon, lw::Rect::of(10, 10, 88, 88)));
  btn->setChildInputEnabled(false);
  btn->setHandCursor(true);
  p->addChild(btn);
  return p;
}

std::shared_ptr<lw::Clip> closeButton(const PlayTheme& t) {
  // zoomFrame finds this control by the name closebtn, so the two must stay in step.
  return rimmedButton("closebtn", controls::kCloseButton, t.closeIcon, t);
}

// Greedy wrapping by a count of bytes, not of letters, so text outside ASCII wraps earlier. A
// width of 300 at size 20 gives 300 / 10.8, cut to 27 per line; the floor of 8 keeps a narrow box
// usable. Empty text gives no lines at all.
std::vector<std::string> wrap(const std::string& text, double width, double size) {
  // DejaVu Sans averages about half an em per character in running text; a little more keeps
  // long words from running past the box.
  const std::size_t perLine = std::max<std::size_t>(8, std::size_t(width / (size * 0.54)));
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string para;
  while (std::getline(paragraphs, para)) {
    std::istringstream in(para);
    std::string word, line;
    // Reading by words drops leading blanks and turns runs of spaces into one.
    while (in >> word) {
      // The 1 is the space before the word: with 27 per line, 20 + 1 + 7 = 28 starts a new line. A
      // word longer than the limit is not split; it stands on a line of its own and runs over.
      if (!line.empty() && line.size() + 1 + word.size() > perLine) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    lines.push_back(line);  // an empty paragraph keeps its blank line
  }
  return lines;
}

}  // namespace lw::engine::art
