/*
 * Puts the game's asset prefix on file names and passes the results to the engine's scene-object
 * builders, so callers give paths relative to the game's folder. Items and dials build their file
 * names from an item name or symbol set; the dial is the one object assembled here frame by frame.
 */
#include "pictures.h"

#include "engine/scene_rows.h"

namespace pogwarren {

std::string symbol(std::string_view file) {
  return "pogwarren/" + std::string(file);
}

// Adds the prefix itself, so pass a bare path; a result of symbol() would be prefixed twice.
std::shared_ptr<lw::Art> still(std::string name, std::string_view file, lw::Rect box) {
  return lw::engine::still(std::move(name), symbol(file), box);
}

Factory backdrop(std::string_view file) {
  return lw::engine::stillAt("backdrop", symbol(file), lw::Rect::of(0, 0, 800, 480));
}

Factory scenery(std::string_view file, lw::Rect box) {
  return lw::engine::stillAt("scenery", symbol(file), box);
}

Factory hotspot(int k, std::string_view file, lw::Rect box) {
  return lw::engine::hotspotObject(k, symbol(file), box);
}

// The item name picks the icon too: "num3" draws "pogwarren/item/num3.svg".
std::shared_ptr<lw::Clip> makeItem(const std::string& item, lw::Point centre, double size) {
  return lw::engine::itemClip(item, symbol("item/" + item + ".svg"), centre, size);
}

Factory pickUp(const std::string& item, lw::Point centre, double size) {
  return lw::engine::pickUpAt(item, symbol("item/" + item + ".svg"), centre, size);
}

Factory roomPicture(const std::string& item, lw::Point centre, double size) {
  return lw::engine::roomPictureAt(item, symbol("item/" + item + ".svg"),
                                   lw::engine::around(centre, size));
}

std::shared_ptr<lw::Clip> makeDial(const std::string& name, std::string_view set, int frames,
                                   lw::Point centre, double diameter) {
  auto dial = std::make_shared<lw::Clip>(name, frames);
  dial->setWrapsOnNextFrame(true);
  const lw::Rect face = lw::Rect::of(-diameter / 2, -diameter / 2, diameter, diameter);
  for (int f = 1; f <= frames; ++f) {
    // Frame numbers start at 1, so "moon" with 4 frames needs dial/moon1.svg to dial/moon4.svg.
    std::string file = "dial/" + std::string(set) + std::to_string(f) + ".svg";
    // Captures copies because the factory can run after this loop's locals are gone.
    dial->place(f, f, [file, face]() -> std::shared_ptr<lw::DisplayObject> {
      return std::make_shared<lw::Art>("face", symbol(file), face);
    });
  }
  dial->setPosition(centre.x, centre.y);
  return dial;
}

}  // namespace pogwarren
