/*
 * Builds the pictures, hotspots and items that scenes are laid out from. Some functions make an
 * object at once; the others return a Factory that holds its own copies of its arguments and makes
 * a new object on each call, so one layout can be built repeatedly. Separately, progress turns a
 * frame number into a share of a span.
 */
#include "engine/scene_rows.h"

#include <algorithm>

namespace lw::engine {

std::shared_ptr<lw::Art> still(std::string name, std::string symbol, lw::Rect box) {
  auto art = std::make_shared<lw::Art>(std::move(name), std::move(symbol), box);
  art->setInputEnabled(false);
  return art;
}

Factory stillAt(std::string name, std::string symbol, lw::Rect box) {
  return [name = std::move(name), symbol = std::move(symbol), box] {
    return still(name, symbol, box);
  };
}

Factory hotspotObject(int number, std::string symbol, lw::Rect box) {
  return [number, symbol = std::move(symbol), box]() -> std::shared_ptr<lw::DisplayObject> {
    auto spot = std::make_shared<lw::Container>("hit" + std::to_string(number));
    spot->addChild(std::make_shared<lw::Art>("look", symbol, box));
    return spot;
  };
}

lw::Rect around(lw::Point centre, double size) {
  return lw::Rect::of(centre.x - size / 2, centre.y - size / 2, size, size);
}

std::shared_ptr<lw::Clip> itemClip(std::string item, std::string symbol, lw::Point centre,
                                   double size) {
  auto clip = std::make_shared<lw::Clip>(std::move(item), 1);
  // The art is centred on the clip's own origin, so moving the clip to centre puts the middle of
  // the picture there.
  clip->place(1, 1, [symbol = std::move(symbol), size]() -> std::shared_ptr<lw::DisplayObject> {
    return std::make_shared<lw::Art>("look", symbol, around({0, 0}, size));
  });
  clip->setPosition(centre.x, centre.y);
  return clip;
}

Factory pickUpAt(std::string item, std::string symbol, lw::Point centre, double size) {
  return
      [=]() -> std::shared_ptr<lw::DisplayObject> { return itemClip(item, symbol, centre, size); };
}

Factory roomPictureAt(std::string item, std::string symbol, lw::Rect box) {
  return stillAt(std::move(item), std::move(symbol), box);
}

double progress(int frame, int from, int to) {
  // An empty or reversed span has no usable length to divide by, so it becomes a jump from 0 to 1
  // at to. Otherwise, from 10 to 20, frame 15 gives 0.5.
  if (to <= from) return frame >= to ? 1 : 0;
  return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

}  // namespace lw::engine
