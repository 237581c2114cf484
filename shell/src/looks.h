#pragma once

// Building blocks for the shell's screens: art, words and push buttons made of them.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/stage.h"

namespace shell::looks {

inline constexpr double kStageW = lw::stage::kWidth;
inline constexpr double kStageH = lw::stage::kHeight;

// Palette shared by every shell screen.
inline constexpr std::uint32_t kCream = 0xF7EEDB;
inline constexpr std::uint32_t kInk = 0x1B2233;
inline constexpr std::uint32_t kBrass = 0xE0AE4C;

std::shared_ptr<lw::Art> art(std::string name, std::string symbol, lw::Rect box);

struct Words {
  std::string text;
  lw::Rect box;  // in the owner's space
  double size = 24;
  std::uint32_t color = kCream;
  bool bold = false;
};
std::shared_ptr<lw::TextField> words(std::string name, const Words& w);

// A push button at box.x, box.y whose looks are one SVG symbol drawn over the box's size, with
// optional words on top: up as drawn, over a little lighter, down a little darker and pressed in.
struct ButtonLook {
  std::string symbol;
  lw::Rect box;        // on the parent
  bool round = false;  // the lighter and darker veils are ellipses, not rounded boxes
  double radius = 18;  // of the veils of a rounded box
  Words label;         // box in the button's own space; empty text: no words
  Words caption;       // a second, smaller line
  // A light ring outside a dark one along the box's edge, the face inside them: for a control
  // that stands over pictures it does not know, light or dark, so that one ring always shows.
  bool rimmed = false;
};
std::shared_ptr<lw::PushButton> button(std::string name, const ButtonLook& spec);

}  // namespace shell::looks
