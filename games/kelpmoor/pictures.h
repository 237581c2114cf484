#pragma once

// Makers of the objects that stand on Kelpmoor's frames: pictures, hotspots, items and dials.
// Every picture is an SVG under assets/kelpmoor/.

#include <memory>
#include <string>
#include <string_view>

#include "layout.h"
#include "platform/clip.h"
#include "platform/display.h"

namespace kelpmoor {

using lw::Clip;
using Factory = lw::Clip::Factory;

// "kelpmoor/<file>.svg"
std::string symbol(std::string_view file);
lw::Rect rectOf(const layout::Box& b);

// A picture that takes no input (backdrops, the objects of close-ups, clue pictures).
std::shared_ptr<lw::Art> picture(std::string name, std::string_view file, lw::Rect box);
Factory pictureAt(std::string name, std::string_view file, lw::Rect box);

// A hotspot: a clip named hit<K> showing the object it opens, drawn in its box.
Factory hotspot(const layout::HotspotArt& h);

// An item clip: its instance name is the item's name, its picture item_<name>.svg fills a
// size x size square centred on the clip's origin (the bar files items by their centre).
std::shared_ptr<lw::Clip> makeItem(const std::string& name, double size);
Factory itemAt(std::string name, double cx, double cy, double size);

// A dial d<K> whose frame F shows the tile dial_<set><F>.svg, in a box of its own space.
std::shared_ptr<lw::Clip> makeDial(int index, std::string_view set, int frames, lw::Rect box);

// The fraction of the way from frame `from` to frame `to` that `frame` stands at, held at 0
// before and 1 after.
double progress(int frame, int from, int to);

}  // namespace kelpmoor
