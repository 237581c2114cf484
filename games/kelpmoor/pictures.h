#pragma once

// Kelpmoor's pictures: the engine's scene objects drawn with the SVG files under assets/kelpmoor/,
// and the game's own dials.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene_rows.h"
#include "platform/clip.h"
#include "platform/display.h"

namespace kelpmoor {

using lw::Clip;
using Factory = lw::Clip::Factory;

// "kelpmoor/<file>.svg"
std::string symbol(std::string_view file);

// A picture that takes no input (backdrops, the objects of close-ups, clue pictures).
std::shared_ptr<lw::Art> picture(std::string name, std::string_view file, lw::Rect box);
Factory pictureAt(std::string name, std::string_view file, lw::Rect box);

// An item clip: its instance name is the item's name, its picture item_<name>.svg fills a
// size x size square centred on the clip's origin (the bar files items by their centre).
std::shared_ptr<lw::Clip> makeItem(const std::string& name, double size);
Factory itemAt(std::string name, double cx, double cy, double size);

// A dial d<K> whose frame F shows the tile dial_<set><F>.svg, in a box of its own space.
std::shared_ptr<lw::Clip> makeDial(int index, std::string_view set, int frames, lw::Rect box);

using lw::engine::progress;

}  // namespace kelpmoor
