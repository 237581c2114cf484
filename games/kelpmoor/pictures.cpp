/*
 * Turns short art names into asset paths and hands them to the engine's helpers, or to a clip's
 * frames for the dials.
 */
#include "pictures.h"

namespace kelpmoor {

std::string symbol(std::string_view file) {
  return "kelpmoor/" + std::string(file) + ".svg";
}

std::shared_ptr<lw::Art> picture(std::string name, std::string_view file, lw::Rect box) {
  return lw::engine::still(std::move(name), symbol(file), box);
}

Factory pictureAt(std::string name, std::string_view file, lw::Rect box) {
  return lw::engine::stillAt(std::move(name), symbol(file), box);
}

std::shared_ptr<lw::Clip> makeItem(const std::string& name, double size) {
  return lw::engine::itemClip(name, symbol("item_" + name), {0, 0}, size);
}

// The path is built before name is moved from; built afterwards, it could lose the item's name.
Factory itemAt(std::string name, double cx, double cy, double size) {
  std::string art = symbol("item_" + name);
  return lw::engine::pickUpAt(std::move(name), std::move(art), {cx, cy}, size);
}

// Frames count from 1, each with its own face: set "moon" with 8 frames runs from dial_moon1 to
// dial_moon8.
std::shared_ptr<lw::Clip> makeDial(int index, std::string_view set, int frames, lw::Rect box) {
  auto dial = std::make_shared<lw::Clip>("d" + std::to_string(index), frames);
  dial->setWrapsOnNextFrame(true);
  for (int f = 1; f <= frames; ++f) {
    std::string file = "dial_" + std::string(set) + std::to_string(f);
    dial->place(f, f, [file, box] { return std::make_shared<lw::Art>("face", symbol(file), box); });
  }
  return dial;
}

}  // namespace kelpmoor
