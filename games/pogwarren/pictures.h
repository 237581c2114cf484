#pragma once

// The pieces Pogwarren's scenes are drawn with: the engine's scene objects (pictures, hotspot
// objects, items centred on their origin as the bar files them) drawn with the SVG files under
// assets/pogwarren/, and the game's own dials.

#include <memory>
#include <string>
#include <string_view>

#include "engine/game_config.h"
#include "engine/scene_rows.h"
#include "platform/clip.h"
#include "platform/display.h"

namespace pogwarren {

using lw::engine::Factory;

// "pogwarren/<file>", the symbol of one of the game's pictures.
std::string symbol(std::string_view file);

// A picture that takes no pointer input: presses pass through it to what lies below.
std::shared_ptr<lw::Art> still(std::string name, std::string_view file, lw::Rect box);

// The scene's backdrop across the whole stage.
Factory backdrop(std::string_view file);
// A picture standing in the scene (an object seen near, a clue) that takes no input.
Factory scenery(std::string_view file, lw::Rect box);
// Hotspot hit<k>: a visible object that the room's dispatch handler listens to.
Factory hotspot(int k, std::string_view file, lw::Rect box);

// An item clip: its icon, centred on the clip's origin, `size` across.
std::shared_ptr<lw::Clip> makeItem(const std::string& item, lw::Point centre, double size);
// An item lying in a close-up, offered for pick-up on entry.
Factory pickUp(const std::string& item, lw::Point centre, double size);
// A room's picture of an item: the same icon, hidden once the item is taken, taking no input
// so that a press goes on to the hotspot it lies on.
Factory roomPicture(const std::string& item, lw::Point centre, double size);

// A dial: one frame per symbol of its set ("digit", "pips", "shape", "picture", "moon",
// "weather", "ears"), drawn as a disc `diameter` across centred on the clip's origin; a press on
// its last frame takes it round to frame 1.
std::shared_ptr<lw::Clip> makeDial(const std::string& name, std::string_view set, int frames,
                                   lw::Point centre, double diameter);

using lw::engine::progress;

}  // namespace pogwarren
