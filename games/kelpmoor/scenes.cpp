// Kelpmoor's scenes: three rooms joined by arrows, the close-up each hotspot opens, and the two
// zoom windows, each with what stands on it.

#include <initializer_list>
#include <map>
#include <string>

#include "pictures.h"
#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "engine/scene_rows.h"
#include "game.h"

namespace kelpmoor {

using namespace lw::engine;

namespace {

// The hotspots of the rooms, each a picture of the object it opens (obj_<art>) drawn in its box.
// Every box lies below the banner band and above the bar, clear of the clock, home, the menu
// button and the arrows its room shows.
// clang-format off
const HotspotRow kHotspots[] = {
    // room "p1", the hearth room
    {1, 1, {195, 66, 80, 120, false}, "clock"},       // tide clock: "p25"
    {2, 1, {300, 100, 50, 50, false}, "saltbox"},     // salt box on the mantel: "p8"
    {3, 1, {345, 58, 110, 80, false}, "overmantel"},  // tile panel over the hearth: "p11"
    {4, 1, {476, 258, 70, 70, false}, "basket"},      // kindling basket: "p21"
    {5, 1, {30, 222, 150, 110, false}, "dresser"},     // dresser: "p7"
    {6, 1, {218, 236, 70, 78, false}, "peat"},        // peat stack: "p20"
    {7, 1, {540, 70, 76, 96, false}, "lampniche"},   // dark lamp in its niche: "p26"
    {8, 1, {200, 318, 110, 66, false}, "chest"},       // sea chest: "p31"
    {9, 1, {628, 54, 96, 290, false}, "door"},        // the front door: "p33"
    {10, 1, {548, 194, 72, 46, false}, "bowl"},        // bowl on the table: "p15"
    // room "p2", the net loft
    {11, 2, {30, 300, 110, 75, false}, "tackle"},      // tackle box: "p10"
    {12, 2, {62, 104, 80, 110, false}, "barometer"},   // barometer box: "p29"; clear of the left arrow
    {13, 2, {160, 100, 110, 80, false}, "slate"},      // chalk slate: "p18"; below home
    {14, 2, {160, 290, 100, 90, false}, "lobsterpot"},  // lobster pot: "p13"
    {15, 2, {290, 296, 110, 78, false}, "strongbox"},   // strongbox: "p27"
    {16, 2, {420, 306, 90, 70, false}, "rope"},        // coil of rope: "p22"
    {17, 2, {296, 50, 150, 110, false}, "net"},         // hanging net: "p14"
    {18, 2, {480, 60, 110, 110, false}, "wheel"},       // tide wheel: "p16"
    {19, 2, {620, 70, 100, 90, false}, "weatherboard"},// weather board: "p24"
    {20, 2, {560, 196, 150, 110, false}, "hatch"},       // pegged hatch: "p30"
    // room "p3", the kelp shed
    {21, 3, {20, 308, 80, 72, false}, "bucket"},      // bucket: "p12"
    {22, 3, {128, 100, 150, 180, false}, "ballrun"},    // ball-run machine: "p28"; below home
    {23, 3, {300, 78, 110, 80, false}, "coffer"},      // gull coffer: "p32"
    {24, 3, {446, 50, 100, 150, false}, "locker"},      // tool locker: "p19"
    {25, 3, {116, 276, 80, 100, false}, "barrel"},      // bait barrel: "p9"
    {26, 3, {206, 312, 120, 70, false}, "kelppile"},    // pile of kelp: "p23"
    {27, 3, {340, 236, 100, 139, false}, "dicecrate"},  // dice crate, the number board in it: "p5"
    {28, 3, {450, 306, 100, 75, false}, "baitbox"},     // bait box: "p6"
    {29, 3, {600, 214, 160, 130, false}, "desk"},        // writing desk: "p17"
};

// A room's picture of an item stands inside the box of the hotspot whose close-up offers the
// item.
const RoomPictureRow kRoomPictures[] = {
    {"round4", 1, {570, 190, 28, 28, false}},  // in the bowl
    {"rect2",  1, {304, 124, 36, 26, false}},  // against the salt box
    {"rect1",  1, {124, 232, 36, 26, false}},  // on the dresser shelf
    {"stick2", 1, {508, 258, 22, 42, false}},  // in the kindling basket
    {"stick1", 1, {262, 254, 22, 44, false}},  // on the peat stack
    {"round3", 2, {338, 96, 28, 28, false}},  // caught in the net
    {"round2", 2, {196, 316, 28, 28, false}},  // in the lobster pot
    {"rect4",  2, { 66, 302, 36, 26, false}},  // on the tackle box
    {"stick3", 2, {456, 308, 20, 40, false}},  // in the coil of rope
    {"round1", 3, { 46, 312, 28, 28, false}},  // in the bucket
    {"rect3",  3, {138, 280, 36, 26, false}},  // on the barrel's lid
    {"stick4", 3, {254, 310, 24, 46, false}},  // in the kelp
    {"paper1", 3, {632, 222, 40, 34, false}},  // on the desk
};

// How a room draws what has been done in it. A hotspot whose close-up has been solved shows its
// picture obj_<art>_open once every flag of its row is set: an opened lock, box or door, the lit
// lamp with the moons it shows, the rolled wheel, the ball run's drawer out, a clue card turned
// round once it has been looked at. Its box, and the close-up it opens, stay as they were.
struct SolvedLookRow {
  int hotspot;
  std::string_view art;
  std::initializer_list<std::string_view> flags;
};
const SolvedLookRow kSolvedLooks[] = {
    { 1, "clock",      {"coloropen5"}},
    { 3, "overmantel", {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}},
    { 7, "lampniche",  {"tor1Hitted", "clueseen5"}},
    { 8, "chest",      {"coloropen7"}},
    { 9, "door",       {"key1Hitted"}},
    {12, "barometer",  {"coloropen4"}},
    {13, "slate",      {"clueseen3"}},
    {19, "weatherboard", {"clueseen4"}},
    {15, "strongbox",  {"coloropen2"}},
    {18, "wheel",      {"round1Hitted", "round2Hitted", "round3Hitted", "round4Hitted"}},
    {20, "hatch",      {"hammer1Hitted"}},
    {22, "ballrun",    {"ball1Hitted", "clueseen6"}},
    {23, "coffer",     {"coloropen8"}},
    {24, "locker",     {"coloropen6"}},
    {28, "baitbox",    {"coloropen1"}},
    {29, "desk",       {"tf1"}},
};

// A piece set into a room's board stands in its place there, small, once <item>Hitted is set;
// it takes no input, so a press on it opens the board's close-up as before. Pieces that go with
// the board when it opens (the wheel rolls away with its glass, the hatch drops with its pegs)
// are drawn by the board's solved picture instead.
struct PlacedPieceRow {
  std::string_view item;
  int room;
  lw::Rect box;
  int board;  // the hotspot whose solved picture replaces it, or 0
};
const PlacedPieceRow kPlacedPieces[] = {
    {"rect1",  1, {354, 69, 18, 14, false}, 0},  // in the tile panel's recesses
    {"rect2",  1, {379, 69, 18, 14, false}, 0},
    {"rect3",  1, {405, 69, 18, 14, false}, 0},
    {"rect4",  1, {430, 69, 18, 14, false}, 0},
    {"round1", 2, {505, 85, 18, 18, false}, 18},  // in the tide wheel's sockets
    {"round2", 2, {547, 85, 18, 18, false}, 18},
    {"round3", 2, {547, 127, 18, 18, false}, 18},
    {"round4", 2, {505, 127, 18, 18, false}, 18},
    {"stick1", 2, {582, 226, 16, 28, false}, 20},  // in the hatch's holes
    {"stick2", 2, {612, 226, 16, 28, false}, 20},
    {"stick3", 2, {642, 226, 16, 28, false}, 20},
    {"stick4", 2, {672, 226, 16, 28, false}, 20},
};
// clang-format on

bool allSet(const lw::engine::VarStore& var, std::initializer_list<std::string_view> flags) {
  for (std::string_view f : flags)
    if (!var.flag(f)) return false;
  return true;
}

// The number board stands in the dice crate until its window first opens on it: from then on it
// is on a number's window, in the bar or spent, and the crate stands empty.
constexpr int kCrate = 27;
constexpr int kHatch = 20;
bool boardOutOfCrate(const GameTimeline& g) {
  for (int n = 1; n <= 4; ++n)
    if (g.Var.flag("num" + std::to_string(n) + "Hitted")) return true;
  for (const auto& item : g.barItems)
    if (item && item->name() == "board") return true;
  return false;
}

bool solved(const lw::engine::VarStore& var, int hotspot) {
  for (const auto& row : kSolvedLooks)
    if (row.hotspot == hotspot) return allSet(var, row.flags);
  return false;
}

// Redraws a room from the flag store: every entry builds the room afresh, as it stood at the
// start, and this brings it to the state of play.
void showState(GameTimeline& g, int room) {
  for (const auto& row : kSolvedLooks) {
    if (!allSet(g.Var, row.flags)) continue;
    if (auto* look = dynamic_cast<lw::Art*>(g.find("hit" + std::to_string(row.hotspot) + ".look")))
      look->setSymbol(symbol("obj_" + std::string(row.art) + "_open"));
  }
  // the crate: the board in it or gone, and its lid's dice shown once the lid has been looked at
  const bool out = room == 3 && boardOutOfCrate(g), seen = room == 3 && g.Var.flag("clueseen1");
  if (out || seen) {
    if (auto* look = dynamic_cast<lw::Art*>(g.find("hit" + std::to_string(kCrate) + ".look")))
      look->setSymbol(symbol(std::string("obj_dicecrate") + (seen ? "_seen" : "") + (out ? "_open" : "")));
  }
  // the hatch with its four pegs in and not yet knocked home: its burnt hammer framed
  if (room == 2 && allSet(g.Var, {"stick1Hitted", "stick2Hitted", "stick3Hitted", "stick4Hitted"}) &&
      !solved(g.Var, kHatch)) {
    if (auto* look = dynamic_cast<lw::Art*>(g.find("hit" + std::to_string(kHatch) + ".look")))
      look->setSymbol(symbol("obj_hatch_pegged"));
  }
  for (const auto& p : kPlacedPieces) {
    if (p.room != room) continue;
    if (auto* pic = g.find("placed_" + std::string(p.item)))
      pic->setVisible(g.Var.flag(std::string(p.item) + "Hitted") && !(p.board && solved(g.Var, p.board)));
  }
}

// Things of the rooms that hold nothing: a tap on one gives the engine's "nothing here" answer.
// Each picture is cut out of the room at its box, under the hotspots, clear of the controls.
struct DecorRow {
  int room;
  std::string_view art;  // decor_<art>.svg
  lw::Rect box;
};
const DecorRow kDecor[] = {
    {1, "window1",  {28, 104, 154, 110, false}},   // the window onto the sea
    {1, "fire",     {326, 186, 148, 160, false}},  // the fire in the hearth
    {1, "rug",      {308, 352, 244, 40, false}},   // the rag rug
    {2, "lantern",  {244, 48, 52, 56, false}},     // the lantern hanging from the rafters
    {2, "porthole", {358, 198, 84, 84, false}},    // the round window onto the moor
    {2, "boat",     {556, 290, 242, 106, false}},  // the upturned boat
    {3, "oilskin",  {736, 108, 62, 104, false}},   // the oilskin on its peg, right of the window
    {3, "window3",  {560, 52, 174, 158, false}},   // the window onto the shore
};

Factory decorAt(std::string name, std::string_view file, lw::Rect box) {
  return lw::engine::decor({std::move(name), symbol(file), box, {0, 0}});
}

// What a close-up shows of its object: its picture obj_<art> drawn large in a box.
// clang-format off
const NearViewRow kNearViews[] = {
    { 5, "obj_dicecrate_near", {255, 48, 290, 345, false}},  // the crate, the board in it, its lid
    { 7, "obj_dresser",     {196, 44, 480, 352, false}},
    { 8, "obj_saltbox",     {250, 90, 300, 300, false}},  // standing on the mantel shelf
    { 9, "obj_barrel",      {268, 40, 264, 330, false}},
    {10, "obj_tackle",      {196, 60, 440, 300, false}},
    {12, "obj_bucket",      {240, 60, 320, 300, false}},
    {13, "obj_lobsterpot",  {225, 50, 350, 315, false}},
    {14, "obj_net",         {196, 44, 480, 352, false}},
    {15, "obj_bowl",        {196, 112, 440, 275, false}},  // standing on the table
    {17, "obj_desk",        {200, 50, 400, 325, false}},
    {20, "obj_peat",        {260, 50, 280, 312, false}},
    {21, "obj_basket",      {246, 50, 308, 308, false}},
    {22, "obj_rope",        {202, 60, 396, 308, false}},
    {23, "obj_kelppile",    {196, 80, 480, 280, false}},
};

// The clue pictures, each in the close-up that sets its clue flag.
const ClueRow kClues[] = {
    {18, "clue_p18", {196, 104, 520, 279, false}},  // the slate: the strongbox's first shapes
    {24, "clue_p24", {196, 60, 440, 280, false}},  // the weather board: three weathers
};

// What stands in front of an item lying in its close-up's object, drawn over it: the item lies in
// the basket, in between the turves. It takes no press, so the item under it is taken as before.
const NearViewRow kFronts[] = {
    {20, "obj_peat_front",   {260, 50, 280, 312, false}},
    {21, "obj_basket_front", {246, 50, 308, 308, false}},
};

// Where an item lies in its close-up: centre and size of its picture.
const PickUpRow kPickUps[] = {
    { 7, "rect1",  {596, 132},  84},  // leaning on the dresser's plates
    { 8, "rect2",  {470, 340},  96},  // against the salt box
    { 9, "rect3",  {400, 90},  90},  // on the barrel's lid
    {10, "rect4",  {416, 104},  90},  // on the tackle box
    {12, "round1", {400, 140},  84},  // in the bucket's water
    {13, "round2", {400, 236},  84},  // inside the lobster pot
    {14, "round3", {336, 164},  84},  // caught in the net
    {15, "round4", {416, 182},  90},  // in the bowl
    {17, "paper1", {300, 124},  96},  // on the desk
    {20, "stick1", {458, 200}, 130},  // pushed in between the turves
    {21, "stick2", {400, 150}, 130},  // in the kindling basket, its point down in it
    {22, "stick3", {400, 170}, 120},  // in the coil of rope
    {23, "stick4", {456, 200}, 120},  // among the kelp
};
// clang-format on

// The room each close-up belongs to, from the back tables.
const std::array<std::vector<int>, 3> kBackTables = {{
    {25, 8, 11, 21, 7, 20, 26, 31, 33, 15},
    {10, 29, 18, 13, 27, 22, 14, 16, 24, 30},
    {12, 28, 32, 19, 9, 23, 5, 6, 17},
}};

int roomOf(int scene) {
  for (int k = 0; k < 3; ++k) {
    for (int n : kBackTables[std::size_t(k)]) {
      if (n == scene) return k + 1;
    }
  }
  return 1;
}

SceneDef room(int number, HotspotHandler handler, int first, std::vector<std::string> pictures) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Room;
  s.handler = handler;
  s.firstHotspot = first;
  s.picturesUntilTaken = pictures;
  s.layout.push_back(pictureAt("backdrop", "room" + std::to_string(number), lw::Rect::of(0, 0, 800, 480)));
  for (const auto& d : kDecor) {
    if (d.room == number) s.layout.push_back(decorAt("decor_" + std::string(d.art), "decor_" + std::string(d.art), d.box));
  }
  for (const auto& h : kHotspots) {
    if (h.room == number) s.layout.push_back(hotspotObject(h.number, symbol("obj_" + std::string(h.art)), h.box));
  }
  for (const auto& p : kRoomPictures) {
    if (p.room == number) s.layout.push_back(roomPictureAt(std::string(p.item), symbol("item_" + std::string(p.item)), p.box));
  }
  for (const auto& p : kPlacedPieces) {
    if (p.room == number)
      s.layout.push_back(stillAt("placed_" + std::string(p.item), symbol("item_" + std::string(p.item)), p.box));
  }
  s.onEnter = [number](GameTimeline& g) { showState(g, number); };
  return s;
}

// What a close-up stands against: the wall and a surface by default ("close<room>"); the wall
// alone for what hangs on it or is set in it ("wall<room>"); the floor for what stands on it
// ("floor<room>").
// clang-format off
const std::map<int, std::string_view> kBackdrops = {
    {11, "wall"}, {14, "wall"}, {16, "wall"}, {18, "wall"}, {24, "wall"}, {26, "wall"}, {28, "wall"}, {30, "wall"},
    {33, "wall"}, {19, "wall"}, {25, "wall"}, {29, "wall"}, {26, "wall"},
    { 5, "floor"}, { 6, "floor"}, { 9, "floor"}, {10, "floor"}, {12, "floor"}, {13, "floor"}, {20, "floor"},
    {21, "floor"}, {22, "floor"}, {23, "floor"}, {27, "floor"}, {31, "floor"},
};
// clang-format on

// The hearth room's dresser, bowl, tide clock and front door each stand against their own stretch
// of the room ("near_<art>"): its wall and floor at that spot, the edge of what stands beside it,
// and the light that falls there.
const std::map<int, std::string_view> kOwnBackdrops = {
    {7, "near_dresser"}, {15, "near_bowl"}, {25, "near_clock"}, {33, "near_door"},
};

std::string backdropOf(int scene) {
  if (const auto own = kOwnBackdrops.find(scene); own != kOwnBackdrops.end()) return std::string(own->second);
  const auto it = kBackdrops.find(scene);
  return std::string(it == kBackdrops.end() ? "close" : it->second) + std::to_string(roomOf(scene));
}

SceneDef closeUp(int number, std::vector<std::string> pickUps = {}, std::vector<std::string> onEntry = {}) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::CloseUp;
  s.pickUps = pickUps;
  s.onEntry = onEntry;
  s.layout.push_back(pictureAt("backdrop", backdropOf(number), lw::Rect::of(0, 0, 800, 480)));
  for (const auto& v : kNearViews) {
    // the object itself holds nothing but what lies on it: a tap beside its items is answered
    if (v.scene == number) s.layout.push_back(decorAt("near", v.art, v.box));
  }
  for (const auto& c : kClues) {
    if (c.scene == number) s.layout.push_back(pictureAt("near", c.art, c.box));
  }
  for (const auto& p : kPickUps) {
    if (p.scene == number) s.layout.push_back(itemAt(std::string(p.item), p.centre.x, p.centre.y, p.size));
  }
  for (const auto& f : kFronts) {
    if (f.scene != number) continue;
    s.layout.push_back([front = pictureAt("front", f.art, f.box)] {
      auto o = front();
      o->setInputEnabled(false);
      return o;
    });
  }
  for (auto& f : puzzlesOf(number)) s.layout.push_back(std::move(f));
  return s;
}

SceneDef zoomWindow(int number, Factory content) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Zoom;
  s.layout.push_back(pictureAt("backdrop", "zoombg", lw::Rect::of(0, 0, 800, 480)));
  s.layout.push_back(std::move(content));
  return s;
}

}  // namespace

std::vector<SceneDef> makeScenes() {
  std::vector<SceneDef> s;
  // clang-format off
  s.push_back(room(1, HotspotHandler::hitfun,  1,  {"round4", "rect2", "rect1", "stick2", "stick1"}));
  s.push_back(room(2, HotspotHandler::hitfun3, 11, {"round3", "round2", "rect4", "stick3"}));
  s.push_back(room(3, HotspotHandler::hitfun5, 21, {"round1", "rect3", "stick4", "paper1"}));
  s.push_back(closeUp(5,  {}, {"clueseen1"}));  // dice crate
  // the crate seen close is the room's crate: the board stands in it until its window opens
  s.back().onEnter = [](GameTimeline& g) {
    if (!boardOutOfCrate(g)) return;
    if (auto* near = dynamic_cast<lw::Art*>(g.find("near"))) near->setSymbol(symbol("obj_dicecrate_near_open"));
  };
  s.push_back(closeUp(6));                      // bait box: lock of num1
  s.push_back(closeUp(7,  {"rect1"}));          // dresser
  s.push_back(closeUp(8,  {"rect2"}));          // salt box
  s.push_back(closeUp(9,  {"rect3"}));          // bait barrel
  s.push_back(closeUp(10, {"rect4"}));          // tackle box
  s.push_back(closeUp(11));                     // tile panel: anim1
  s.push_back(closeUp(12, {"round1"}));         // bucket
  s.push_back(closeUp(13, {"round2"}));         // lobster pot
  s.push_back(closeUp(14, {"round3"}));         // net
  s.push_back(closeUp(15, {"round4"}));         // bowl
  s.push_back(closeUp(16));                     // tide wheel: anim2
  s.push_back(closeUp(17, {"paper1"}));         // writing desk, and the tin
  s.push_back(closeUp(18, {}, {"clueseen3"}));  // chalk slate
  s.push_back(closeUp(19));                     // tool locker: lock of hammer1
  s.push_back(closeUp(20, {"stick1"}));         // peat stack
  s.push_back(closeUp(21, {"stick2"}));         // kindling basket
  s.push_back(closeUp(22, {"stick3"}));         // coil of rope
  s.push_back(closeUp(23, {"stick4"}));         // pile of kelp
  s.push_back(closeUp(24, {}, {"clueseen4"}));  // weather board
  s.push_back(closeUp(25));                     // tide clock: lock of ball1
  s.push_back(closeUp(26));                     // lamp niche: anim3
  s.push_back(closeUp(27));                     // strongbox: lock of num4
  s.push_back(closeUp(28));                     // ball run: anim4
  s.push_back(closeUp(29));                     // barometer box: lock of tor1
  s.push_back(closeUp(30));                     // pegged hatch: anim5
  s.push_back(closeUp(31));                     // sea chest: lock of ring1
  s.push_back(closeUp(32));                     // gull coffer: lock of key1
  s.push_back(closeUp(33));                     // front door: anim6, the end
  s.push_back(zoomWindow(36, puzzlesOf(36).front()));  // the number board
  s.push_back(zoomWindow(37, pictureAt("paper", "paper_big", lw::Rect::of(196, 56, 480, 326))));
  // clang-format on
  return s;
}

const std::array<std::vector<int>, 3>& backTables() { return kBackTables; }

}  // namespace kelpmoor
