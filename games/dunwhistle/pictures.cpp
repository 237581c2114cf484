/*
 * Turns short object, item and symbol names into placed pictures, and builds the dials and clue
 * cards from them. Two constant tables give each object's natural size and each symbol set's frame
 * count and dial size; the rest is worked out from the arguments on each call. Names become paths
 * through asset, and both dials and clue rows draw their symbols through symbolPicture, so a clue
 * shows the same art as the lock it answers.
 */
#include "pictures.h"

#include <algorithm>
#include <map>

#include "engine/scene_rows.h"

namespace dunwhistle {

std::string asset(const std::string& file) {
  return "dunwhistle/" + file + ".svg";
}

namespace {

// Module constants, made when the module loads and gone when it unloads.
const std::map<std::string, lw::Point> kSizes = {
    {"gate", {220, 280}},    {"chest", {100, 85}},     {"stone", {90, 245}},
    {"cart", {140, 110}},    {"board", {80, 205}},     {"barrel", {65, 75}},
    {"shelf", {130, 130}},   {"cupboard", {130, 145}}, {"strongbox", {110, 75}},
    {"windbox", {100, 110}}, {"hearth", {150, 110}},   {"loom", {90, 265}},
    {"trunk", {100, 70}},    {"door", {105, 285}},     {"brazier", {110, 115}},
    {"crate", {130, 100}},   {"nest", {100, 70}},      {"mast", {70, 325}},
    {"seachest", {120, 80}}, {"basket", {65, 75}},     {"table", {115, 95}},
    {"locker", {75, 205}}};

// The name inside each entry builds the art's file names, and the frame count is the highest
// symbol value the dial can show.
const std::map<std::string, SymbolSet> kSets = {
    {"digit", {"digit", 9, 64, 64}}, {"shape", {"shape", 4, 64, 64}},
    {"wind", {"wind", 4, 64, 64}},   {"sky", {"sky", 4, 64, 64}},
    {"tally", {"tally", 4, 64, 64}}, {"pennant", {"pennant", 2, 48, 86}},
};

}  // namespace

// A name without an entry counts as 100 by 100 rather than failing.
lw::Point objectSize(const std::string& object) {
  auto it = kSizes.find(object);
  return it == kSizes.end() ? lw::Point{100, 100} : it->second;
}

// The smaller of the two ratios keeps the proportions and the slack is split evenly: a 100 by 85
// chest in a 200 by 85 box keeps scale 1 and starts 50 in from the left.
lw::Rect fitted(const std::string& object, lw::Rect box) {
  lw::Point s = objectSize(object);
  double k = std::min(box.w / s.x, box.h / s.y);
  double w = s.x * k, h = s.y * k;
  return lw::Rect::of(box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h);
}

std::shared_ptr<lw::Art> picture(std::string name, const std::string& file, lw::Rect box) {
  return lw::engine::still(std::move(name), asset(file), box);
}

std::shared_ptr<lw::Clip> itemClip(const std::string& item, lw::Point centre, double size) {
  return lw::engine::itemClip(item, asset("item_" + item), centre, size);
}

// An unknown name throws std::out_of_range.
const SymbolSet& symbolSet(const std::string& name) {
  return kSets.at(name);
}

// The value is not checked against the set; digit 3 gives "sym_digit3".
std::shared_ptr<lw::Art> symbolPicture(std::string name, const SymbolSet& set, int value,
                                       lw::Rect box) {
  return picture(std::move(name), "sym_" + set.name + std::to_string(value), box);
}

std::shared_ptr<lw::Clip> symbolDial(std::string name, const SymbolSet& set, lw::Rect box) {
  auto dial = std::make_shared<lw::Clip>(std::move(name), set.frames);
  dial->setWrapsOnNextFrame(true);
  const bool pennant = set.name == "pennant";
  dial->place(1, set.frames, [box, pennant] {
    return std::make_shared<lw::Art>("bezel", asset(pennant ? "dial_slot" : "dial"), box);
  });
  // One child per frame, so the frame number is itself the dial's value. The set is captured by
  // copy because the factory can outlive the caller's reference.
  for (int f = 1; f <= set.frames; ++f) {
    dial->place(f, f, [box, set, f, pennant] {
      double inset = pennant ? 2 : box.w * 0.14;
      return symbolPicture(
          "symbol", set, f,
          lw::Rect::of(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset));
    });
  }
  return dial;
}

std::vector<std::shared_ptr<lw::DisplayObject>> clueRow(const std::string& opens,
                                                        const SymbolSet& set,
                                                        const std::vector<int>& combination,
                                                        lw::Point centre, double size,
                                                        double iconMin) {
  const bool pennant = set.name == "pennant";
  const double w = pennant ? size * 0.6 : size;
  const double h = pennant ? size * 1.1 : size;
  const double pitch = w + 8;
  const int n = int(combination.size());
  const lw::Point thing = objectSize(opens);
  // The larger scale wins: a 100 by 70 trunk at size 52 and iconMin 48 takes 48/70, not 52/100,
  // and is drawn about 69 by 48.
  const double k = std::max(size / std::max(thing.x, thing.y), iconMin / std::min(thing.x, thing.y));
  const double iconW = std::max(size, thing.x * k), iconH = thing.y * k;
  const double rowW = iconW + 24 + n * pitch;
  const double cardW = rowW + 40, cardH = std::max(h, iconH) + 36;
  std::vector<std::shared_ptr<lw::DisplayObject>> out;
  out.push_back(picture("clue", "clue_card",
                        lw::Rect::of(centre.x - cardW / 2, centre.y - cardH / 2, cardW, cardH)));
  double x = centre.x - rowW / 2;
  out.push_back(picture("clue_for", "obj_" + opens,
                        lw::Rect::of(x + (iconW - thing.x * k) / 2, centre.y - iconH / 2,
                                     thing.x * k, iconH)));
  // The 24 counted in rowW is spent in two steps of 12, with the arrow between picture and
  // symbols.
  x += iconW + 12;
  out.push_back(picture("clue_arrow", "clue_arrow", lw::Rect::of(x - 4, centre.y - 8, 16, 16)));
  x += 12;
  for (int i = 0; i < n; ++i) {
    out.push_back(symbolPicture("clue_" + std::to_string(i + 1), set, combination[std::size_t(i)],
                                lw::Rect::of(x + i * pitch, centre.y - h / 2, w, h)));
  }
  // The card comes first, to lie beneath the rest. placeAll rebuilds these parts from name, symbol
  // and box alone, so an alpha set here would be lost there.
  return out;
}

}  // namespace dunwhistle
