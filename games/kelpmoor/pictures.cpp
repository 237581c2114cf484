#include "pictures.h"

#include <algorithm>

namespace kelpmoor {

std::string symbol(std::string_view file) { return "kelpmoor/" + std::string(file) + ".svg"; }

lw::Rect rectOf(const layout::Box& b) { return lw::Rect::of(b.x, b.y, b.w, b.h); }

std::shared_ptr<lw::Art> picture(std::string name, std::string_view file, lw::Rect box) {
  auto art = std::make_shared<lw::Art>(std::move(name), symbol(file), box);
  art->setInputEnabled(false);
  return art;
}

Factory pictureAt(std::string name, std::string_view file, lw::Rect box) {
  return [name = std::move(name), file = std::string(file), box] { return picture(name, file, box); };
}

Factory hotspot(const layout::HotspotArt& h) {
  return [name = std::string(h.hit), file = "obj_" + std::string(h.art), box = rectOf(h.box)] {
    auto spot = std::make_shared<lw::Clip>(name, 1);
    spot->addChild(std::make_shared<lw::Art>("look", symbol(file), box));
    return spot;
  };
}

std::shared_ptr<lw::Clip> makeItem(const std::string& name, double size) {
  auto item = std::make_shared<lw::Clip>(name, 1);
  item->addChild(std::make_shared<lw::Art>("look", symbol("item_" + name),
                                           lw::Rect::of(-size / 2, -size / 2, size, size)));
  return item;
}

Factory itemAt(std::string name, double cx, double cy, double size) {
  return [name = std::move(name), cx, cy, size] {
    auto item = makeItem(name, size);
    item->setPosition(cx, cy);
    return item;
  };
}

std::shared_ptr<lw::Clip> makeDial(int index, std::string_view set, int frames, lw::Rect box) {
  auto dial = std::make_shared<lw::Clip>("d" + std::to_string(index), frames);
  dial->setWrapsOnNextFrame(true);
  for (int f = 1; f <= frames; ++f) {
    std::string file = "dial_" + std::string(set) + std::to_string(f);
    dial->place(f, f, [file, box] { return std::make_shared<lw::Art>("face", symbol(file), box); });
  }
  return dial;
}

double progress(int frame, int from, int to) {
  if (to <= from) return frame >= to ? 1 : 0;
  return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

}  // namespace kelpmoor
