// Kelpmoor's scenes: three rooms joined by arrows, the close-up each hotspot opens, and the two
// zoom windows, each with what stands on it.

#include <map>

#include "pictures.h"
#include "game.h"

namespace kelpmoor {

using namespace lw::engine;

namespace {

// What a close-up shows of its object: the picture (obj_<art>, or a picture of its own) drawn
// large in a box.
struct NearView {
  int scene;
  std::string_view file;
  layout::Box box;
};

// clang-format off
const NearView kNearViews[] = {
    { 5, "clue_p5",         {140,  70, 520, 260}},  // the dice crate's lid: four dice
    { 7, "obj_dresser",     {160,  30, 480, 352}},
    { 8, "obj_saltbox",     {250,  50, 300, 300}},
    { 9, "obj_barrel",      {268,  40, 264, 330}},
    {10, "obj_tackle",      {180,  60, 440, 300}},
    {12, "obj_bucket",      {240,  60, 320, 300}},
    {13, "obj_lobsterpot",  {225,  50, 350, 315}},
    {14, "obj_net",         {160,  30, 480, 352}},
    {15, "obj_bowl",        {180,  80, 440, 275}},
    {17, "obj_desk",        {200,  50, 400, 325}},
    {18, "clue_p18",        {120,  50, 560, 300}},  // the slate: the strongbox's first shapes
    {20, "obj_peat",        {260,  50, 280, 312}},
    {21, "obj_basket",      {246,  50, 308, 308}},
    {22, "obj_rope",        {202,  60, 396, 308}},
    {23, "obj_kelppile",    {160,  80, 480, 280}},
    {24, "clue_p24",        {180,  60, 440, 280}},  // the weather board: three weathers
};

// Where an item lies in its close-up: centre and size of its picture.
struct PickUp {
  int scene;
  std::string_view item;
  double cx, cy, size;
};

const PickUp kPickUps[] = {
    { 7, "rect1",  560, 118,  84},  // leaning on the dresser's plates
    { 8, "rect2",  470, 300,  96},  // against the salt box
    { 9, "rect3",  400,  84,  90},  // on the barrel's lid
    {10, "rect4",  400, 104,  90},  // on the tackle box
    {12, "round1", 400, 140,  84},  // in the bucket's water
    {13, "round2", 400, 236,  84},  // inside the lobster pot
    {14, "round3", 300, 150,  84},  // caught in the net
    {15, "round4", 400, 150,  90},  // in the bowl
    {17, "paper1", 300, 124,  96},  // on the desk
    {20, "stick1", 470, 200, 130},  // on the peat
    {21, "stick2", 400, 120, 130},  // in the kindling basket
    {22, "stick3", 400, 170, 120},  // in the coil of rope
    {23, "stick4", 420, 200, 120},  // among the kelp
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
  for (const auto& h : layout::kHotspots) {
    if (h.room == number) s.layout.push_back(hotspot(h));
  }
  for (const auto& p : layout::kRoomPictures) {
    if (p.room == number) s.layout.push_back(pictureAt(std::string(p.item), "item_" + std::string(p.item), rectOf(p.box)));
  }
  return s;
}

SceneDef closeUp(int number, std::vector<std::string> pickUps = {}, std::vector<std::string> onEntry = {}) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::CloseUp;
  s.pickUps = pickUps;
  s.onEntry = onEntry;
  s.layout.push_back(pictureAt("backdrop", "close" + std::to_string(roomOf(number)), lw::Rect::of(0, 0, 800, 480)));
  for (const auto& v : kNearViews) {
    if (v.scene == number) s.layout.push_back(pictureAt("near", v.file, rectOf(v.box)));
  }
  for (const auto& p : kPickUps) {
    if (p.scene == number) s.layout.push_back(itemAt(std::string(p.item), p.cx, p.cy, p.size));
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
  s.push_back(zoomWindow(37, pictureAt("paper", "paper_big", lw::Rect::of(148, 44, 504, 342))));
  // clang-format on
  return s;
}

const std::array<std::vector<int>, 3>& backTables() { return kBackTables; }

}  // namespace kelpmoor
