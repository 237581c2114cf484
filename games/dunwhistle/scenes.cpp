// Dunwhistle's scenes: the gate yard, the great hall and the signal tower with their hotspots and
// the pictures of the items that lie in their close-ups, the close-ups, and the three zoom windows.

#include "game.h"
#include "pictures.h"

namespace dunwhistle {

using namespace lw::engine;

namespace {

// A hotspot: a thing in the room that invites a tap, drawn by obj_<object>.svg in its box.
struct Hotspot {
  int number;
  const char* object;
  double x, y, w, h;
};

// A room's picture of an item that lies in one of its close-ups.
struct RoomPicture {
  const char* item;
  double x, y;  // centre
};

struct RoomLayout {
  const char* backdrop;
  std::vector<Hotspot> hotspots;
  std::vector<RoomPicture> pictures;
};

// The gate yard: hotspot -> close-up as the room's back table lists them. The arrows, the
// clock and the menu button stand at the edges, so nothing to tap lies under them.
const RoomLayout kYard{"room1",
                       {
                           {1, "gate", 250, 110, 200, 255},  // the great gate      -> p25
                           {2, "chest", 532, 292, 96, 82},   // the weapon chest    -> p16
                           {3, "stone", 20, 140, 80, 218},   // the standing stone  -> p22
                           {4, "cart", 108, 270, 130, 102},  // the hay cart        -> p21
                           {5, "board", 640, 168, 76, 195},  // the tile board      -> p9
                           {6, "barrel", 462, 305, 60, 69},  // the rain barrel     -> p5
                       },
                       {{"rect1", 492, 300}, {"round3", 173, 280}}};

const RoomLayout kHall{"room2",
                       {
                           {7, "shelf", 70, 104, 120, 120},      // the pot shelf     -> p8
                           {8, "cupboard", 70, 228, 120, 138},   // the cupboard      -> p13
                           {9, "strongbox", 205, 302, 105, 72},  // the strongbox     -> p24
                           {10, "windbox", 205, 150, 95, 104},   // the wind-rose box -> p15
                           {11, "hearth", 320, 266, 145, 106},   // the hearth        -> p20
                           {12, "loom", 582, 110, 85, 250},      // the loom          -> p7
                           {13, "trunk", 475, 306, 95, 66},      // the carved trunk  -> p14
                           {14, "door", 680, 110, 100, 270},     // the tower stair   -> p3
                       },
                       {{"rect4", 168, 200}, {"rect3", 624, 356}, {"round2", 420, 342}}};

const RoomLayout kTower{"room3",
                        {
                            {15, "brazier", 68, 262, 105, 110},   // the beacon brazier -> p18
                            {16, "crate", 180, 280, 120, 92},     // the roped crate    -> p17
                            {17, "nest", 305, 100, 100, 70},      // the crows' nest    -> p19
                            {18, "mast", 425, 50, 65, 325},       // the signal mast    -> p12
                            {19, "seachest", 500, 298, 115, 77},  // the sea chest      -> p10
                            {20, "basket", 625, 302, 62, 72},     // the basket         -> p6
                            {21, "table", 305, 282, 110, 91},     // the signal table   -> p11
                            {22, "locker", 697, 175, 75, 205},    // the horn locker    -> p23
                        },
                        {{"rect2", 656, 300}, {"round1", 355, 114}}};

Factory backdrop(std::string file) {
  return [file] { return picture("backdrop", file, lw::Rect::of(0, 0, kStageW, kStageH)); };
}

std::vector<Factory> roomLayout(const RoomLayout& room) {
  std::vector<Factory> out{backdrop(room.backdrop)};
  for (const Hotspot& h : room.hotspots) {
    out.push_back([h] {
      return lw::make<lw::Art>("hit" + std::to_string(h.number),
                               asset(std::string("obj_") + h.object),
                               lw::Rect::of(h.x, h.y, h.w, h.h));
    });
  }
  for (const RoomPicture& p : room.pictures) {
    out.push_back([p] {
      return picture(p.item, "item_" + std::string(p.item),
                     lw::Rect::of(p.x - 15, p.y - 15, 30, 30));
    });
  }
  return out;
}

SceneDef room(int number, HotspotHandler handler, int first, const RoomLayout& layout) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Room;
  s.handler = handler;
  s.firstHotspot = first;
  for (const RoomPicture& p : layout.pictures) s.picturesUntilTaken.push_back(p.item);
  s.layout = roomLayout(layout);
  return s;
}

SceneDef closeUp(int number, std::vector<Factory> layout, std::vector<std::string> pickUps = {},
                 std::vector<std::string> onEntry = {}) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::CloseUp;
  s.layout = {backdrop("cu_p" + std::to_string(number))};
  for (auto& f : layout) s.layout.push_back(std::move(f));
  s.pickUps = std::move(pickUps);
  s.onEntry = std::move(onEntry);
  return s;
}

// A close-up with an item lying in it, offered for pick-up on every entry.
SceneDef itemCloseUp(int number, const std::string& item, lw::Point at, double size,
                     std::vector<Factory> more = {}) {
  std::vector<Factory> layout = std::move(more);
  layout.push_back([item, at, size] { return itemClip(item, at, size); });
  return closeUp(number, std::move(layout), {item});
}

SceneDef lockCloseUp(int number) {
  return closeUp(number, {lockFactory(*lockIn("p" + std::to_string(number)))});
}

Factory pic(std::string name, std::string file, lw::Rect box) {
  return [=] { return picture(name, file, box); };
}

SceneDef zoom(int number, std::vector<Factory> layout) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Zoom;
  s.layout = std::move(layout);
  return s;
}

}  // namespace

std::vector<SceneDef> scenes() {
  using H = HotspotHandler;
  std::vector<SceneDef> s;
  s.push_back(room(1, H::hitfun, 1, kYard));
  s.push_back(room(2, H::hitfun4, 7, kHall));
  s.push_back(room(3, H::hitfun5, 15, kTower));
  s.push_back(itemCloseUp(5, "rect1", {400, 96}, 80));   // on the rain barrel's lid
  s.push_back(itemCloseUp(6, "rect2", {400, 112}, 80));  // in the basket
  s.push_back(itemCloseUp(7, "rect3", {540, 340}, 80));  // under the loom
  s.push_back(itemCloseUp(8, "rect4", {560, 318}, 72));  // on the lower shelf
  s.push_back(closeUp(9, {tabletBoard()}));              // anim1
  s.push_back(lockCloseUp(10));                          // coloropen1
  std::vector<Factory> p11 = tapestryClue();             // the nine-dial lock's clue
  p11.push_back(swapBoard());
  s.push_back(closeUp(11, std::move(p11), {}, {"clueseen9"}));
  for (int n : {12, 13, 14, 15, 16}) s.push_back(lockCloseUp(n));
  s.push_back(closeUp(17, {hatchAnim(), slideBoard()}));  // anim2 beside the slide board
  s.push_back(lockCloseUp(18));                           // coloropen6
  s.push_back(itemCloseUp(19, "round1", {400, 262}, 80, {birchClueBox()}));
  s.push_back(itemCloseUp(20, "round2", {250, 348}, 64, {potClueBox()}));
  s.push_back(itemCloseUp(21, "round3", {400, 150}, 80));
  s.push_back(closeUp(22, {stoneBoard()}));  // round_mc
  s.push_back(lockCloseUp(23));              // coloropen7
  s.push_back(lockCloseUp(24));              // coloropen8
  s.push_back(closeUp(25, {gateAnim()}));    // anim3 and boy1
  // paper1: the pot by the hearth holds the sea chest's four numbers.
  s.push_back(zoom(27, {pic("note", "zoom_paper1", lw::Rect::of(0, 0, 800, 480)),
                        pic("hint_hearth", "obj_hearth", lw::Rect::of(140, 110, 150, 110)),
                        pic("hint_pot", "pot", lw::Rect::of(300, 130, 110, 99)),
                        pic("hint_arrow", "arrow_pic", lw::Rect::of(430, 150, 90, 45)),
                        pic("hint_chest", "obj_seachest", lw::Rect::of(540, 120, 150, 100)),
                        pic("hint_d1", "dial", lw::Rect::of(540, 250, 34, 34)),
                        pic("hint_d2", "dial", lw::Rect::of(578, 250, 34, 34)),
                        pic("hint_d3", "dial", lw::Rect::of(616, 250, 34, 34)),
                        pic("hint_d4", "dial", lw::Rect::of(654, 250, 34, 34))}));
  // paper2: the birch box in the crows' nest holds the horn locker's signs; the slide board's
  // stones go home to the ground of their own sign.
  s.push_back(zoom(28, {pic("note", "zoom_paper2", lw::Rect::of(0, 0, 800, 480)),
                        pic("hint_nest", "obj_nest", lw::Rect::of(130, 90, 150, 105)),
                        pic("hint_box", "birchbox", lw::Rect::of(290, 110, 110, 75)),
                        pic("hint_arrow", "arrow_pic", lw::Rect::of(420, 120, 90, 45)),
                        pic("hint_locker", "obj_locker", lw::Rect::of(540, 70, 60, 164)),
                        pic("hint_board", "gp_board_slide", lw::Rect::of(150, 240, 200, 130)),
                        pic("hint_sun", "gp_sun", lw::Rect::of(390, 280, 50, 50)),
                        pic("hint_leaf", "gp_leaf", lw::Rect::of(450, 280, 50, 50)),
                        pic("hint_wave", "gp_wave", lw::Rect::of(510, 280, 50, 50)),
                        pic("hint_flame", "gp_flame", lw::Rect::of(570, 280, 50, 50))}));
  s.push_back(zoom(29, {pic("cloth", "zoom_ball1", lw::Rect::of(0, 0, 800, 480)), globeBox()}));
  return s;
}

}  // namespace dunwhistle
