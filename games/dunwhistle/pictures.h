#pragma once

// The pictures of Dunwhistle: the engine's scene objects drawn with the SVG files under
// assets/dunwhistle/, and the game's own dials of symbols and clue cards.

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace dunwhistle {

inline constexpr double kStageW = lw::stage::kWidth;
inline constexpr double kStageH = lw::stage::kHeight;

// "dunwhistle/<file>.svg"
std::string asset(const std::string& file);

// The size of a hotspot object's picture (obj_<name>.svg), and its box fitted into another.
lw::Point objectSize(const std::string& object);
lw::Rect fitted(const std::string& object, lw::Rect box);

// A picture that takes no pointer input of its own.
std::shared_ptr<lw::Art> picture(std::string name, const std::string& file, lw::Rect box);

// An item clip named after the item, its origin at its centre, drawn size by size: the same clip
// lies in a scene, flies into the bar and is dragged from there.
std::shared_ptr<lw::Clip> itemClip(const std::string& item, lw::Point centre, double size = 80);

// A dial of symbols: frame f shows symbol f of the set ("digit", "shape", "wind", "sky", "tally",
// "pennant"); it wraps round from its last frame to frame 1.
struct SymbolSet {
  std::string name;
  int frames;
  double w;  // a dial's size on the lock
  double h;
};
const SymbolSet& symbolSet(const std::string& name);
std::shared_ptr<lw::Clip> symbolDial(std::string name, const SymbolSet& set, lw::Rect box);
// Symbol `value` of the set, as a picture of the same art as the dial shows.
std::shared_ptr<lw::Art> symbolPicture(std::string name, const SymbolSet& set, int value,
                                       lw::Rect box);

// A clue: the picture of what it opens, then its combination in the dials' own symbols, on a
// card centred at `centre`. Children are named "clue", "clue_for" and "clue_<i>". The picture
// of what it opens fits a `size` square, or is drawn larger so that its smaller side is at
// least `iconMin`, the thing's own shape still to be made out.
std::vector<std::shared_ptr<lw::DisplayObject>> clueRow(const std::string& opens,
                                                        const SymbolSet& set,
                                                        const std::vector<int>& combination,
                                                        lw::Point centre, double size = 56,
                                                        double iconMin = 0);
// The smaller side of a note's picture of the lock it opens, where the note leaves room.
inline constexpr double kClueIconMin = 48;

}  // namespace dunwhistle
