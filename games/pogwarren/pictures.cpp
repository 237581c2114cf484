#include "pictures.h"

#include <algorithm>

namespace pogwarren {

std::string symbol(std::string_view file) { return "pogwarren/" + std::string(file); }

std::shared_ptr<lw::Art> still(std::string name, std::string_view file, lw::Rect box) {
  auto a = std::make_shared<lw::Art>(std::move(name), symbol(file), box);
  a->setInputEnabled(false);
  return a;
}

Factory backdrop(std::string_view file) {
  return [f = std::string(file)] { return still("backdrop", f, lw::Rect::of(0, 0, 800, 480)); };
}

Factory scenery(std::string_view file, lw::Rect box) {
  return [f = std::string(file), box] { return still("scenery", f, box); };
}

Factory hotspot(int k, std::string_view file, lw::Rect box) {
  return [k, f = std::string(file), box]() -> std::shared_ptr<lw::DisplayObject> {
    auto spot = std::make_shared<lw::Container>("hit" + std::to_string(k));
    spot->addChild(std::make_shared<lw::Art>("art", symbol(f), box));
    return spot;
  };
}

std::shared_ptr<lw::Clip> makeItem(const std::string& item, lw::Point centre, double size) {
  auto clip = std::make_shared<lw::Clip>(item, 1);
  clip->place(1, 1, [item, size]() -> std::shared_ptr<lw::DisplayObject> {
    return std::make_shared<lw::Art>("icon", symbol("item/" + item + ".svg"),
                                     lw::Rect::of(-size / 2, -size / 2, size, size));
  });
  clip->setPosition(centre.x, centre.y);
  return clip;
}

Factory pickUp(const std::string& item, lw::Point centre, double size) {
  return [=]() -> std::shared_ptr<lw::DisplayObject> { return makeItem(item, centre, size); };
}

Factory roomPicture(const std::string& item, lw::Point centre, double size) {
  return [=]() -> std::shared_ptr<lw::DisplayObject> {
    auto pic = makeItem(item, centre, size);
    pic->setChildInputEnabled(false);
    pic->setInputEnabled(false);
    return pic;
  };
}

std::shared_ptr<lw::Clip> makeDial(const std::string& name, std::string_view set, int frames,
                                   lw::Point centre, double diameter) {
  auto dial = std::make_shared<lw::Clip>(name, frames);
  dial->setWrapsOnNextFrame(true);
  const lw::Rect face = lw::Rect::of(-diameter / 2, -diameter / 2, diameter, diameter);
  for (int f = 1; f <= frames; ++f) {
    std::string file = "dial/" + std::string(set) + std::to_string(f) + ".svg";
    dial->place(f, f, [file, face]() -> std::shared_ptr<lw::DisplayObject> {
      return std::make_shared<lw::Art>("face", symbol(file), face);
    });
  }
  dial->setPosition(centre.x, centre.y);
  return dial;
}

double progress(int f, int from, int to) {
  if (to <= from) return f >= to ? 1.0 : 0.0;
  return std::clamp(double(f - from) / double(to - from), 0.0, 1.0);
}

}  // namespace pogwarren
