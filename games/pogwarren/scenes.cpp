// Pogwarren's scenes: three rooms joined by the arrows, the close-ups their hotspots open and the
// zoom windows of the bar's paper and twigs. Every hotspot is an object drawn in its room (at
// least 44 px each way, clear of the controls that stand over the room), and its close-up shows
// the same object near.

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include "pictures.h"

#include "engine/play_controls.h"
#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "engine/scene_rows.h"
#include "game.h"
#include "platform/runtime.h"

namespace pogwarren {

namespace {

using lw::engine::ClueRow;
using lw::engine::HotspotHandler;
using lw::engine::HotspotRow;
using lw::engine::NearViewRow;
using lw::engine::PickUpRow;
using lw::engine::RoomArrows;
using lw::engine::SceneDef;
using lw::engine::SceneKind;
namespace controls = lw::engine::controls;
using R = lw::Rect;

// Where a clue picture of 600 x 340 stands in its close-up: clear of the controls at the top.
constexpr R kClueBox{190, 60, 540, 306, false};

// The clue close-ups' pictures; each close-up sets its clue flag on every entry.
// clang-format off
constexpr ClueRow kClues[] = {
    {15, "clue/sampler.svg",  kClueBox},                       // the strongbox's digits
    {18, "clue/moons.svg",    kClueBox},                       // the moon box's moons
    {22, "clue/portrait.svg", R{190, 86, 540, 255, false}},    // the ear box's rabbits
    {24, "clue/jars.svg",     R{190, 90, 540, 270, false}},    // the tin box's digits
    {26, "clue/almanac.svg",  kClueBox},                       // the weather box's weathers
};
// clang-format on

Factory clue(int scene) {
  for (const ClueRow& c : kClues)
    if (c.scene == scene) return scenery(c.art, c.box);
  throw std::logic_error("no clue picture for p" + std::to_string(scene));
}

// The sampler's cloth near, in the clue's box (its 600 x 340 drawn at 0.9): hanging from under
// its roll over the digits, the roll drawn over it. The first look near rolls it up, as the room
// showed it hanging and shows it rolled from then on; once read, it is already rolled on entry.
constexpr double kClueScale = 0.9;
const lw::Rect kClothBox = lw::Rect::of(0, 0, 420 * kClueScale, 290 * kClueScale);
constexpr lw::Point kClothAt{190 + 145 * kClueScale, 60 + 40 * kClueScale};
constexpr double kClothHangs = 0.35;    // seconds it is seen hanging before it rolls
constexpr double kClothRolls = 0.65;    // seconds the rolling up takes
constexpr const char* kClothLift = "lift";

Factory samplerCloth() {
  return []() -> std::shared_ptr<lw::DisplayObject> {
    auto c = std::make_shared<lw::Container>("cloth");
    auto hanging = still("hanging", "part/sampler_cloth.svg", kClothBox);
    hanging->setX(kClothAt.x);
    hanging->setY(kClothAt.y);
    hanging->setVisible(false);
    c->addChild(hanging);
    c->addChild(still("roll", "part/sampler_roll.svg", R{190, 60, 540, 72, false}));
    return c;
  };
}

// "p15" on entry: its clue flag is set on every entry, as each clue close-up's is; the first time
// the player sees the cloth hanging for a moment and rolling up under its nails.
void liftSamplerCloth(lw::engine::GameTimeline& game) {
  const bool first = !game.Var.flag("clueseen1");
  game.Var.flag("clueseen1") = true;
  auto* cloth = game.child<lw::Container>("cloth");
  auto* hanging = cloth ? cloth->childByName("hanging") : nullptr;
  if (!hanging || !first) return;
  hanging->setVisible(true);
  hanging->setScaleY(1);
  hanging->set(kClothLift, 0);
  std::weak_ptr<lw::DisplayObject> weak = hanging->weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{kClothLift, 1}};
  spec.seconds = kClothHangs + kClothRolls;
  spec.ease = lw::Ease::Linear;
  spec.onUpdate = [weak](double t) {
    auto o = weak.lock();
    if (!o) return;
    const double u = std::clamp((t * (kClothHangs + kClothRolls) - kClothHangs) / kClothRolls, 0.0, 1.0);
    o->setScaleY(std::max(0.01, 1 - u * (2 - u)));
  };
  spec.onComplete = [weak] {
    if (auto o = weak.lock()) o->setVisible(false);
  };
  lw::runtime().tween(*hanging, std::move(spec));
}

// What a room shows of an object once play has changed it. A row's picture stands in the object's
// hotspot, in the same box, and shows while all its flags are set: a row that replaces takes the
// place of the object's own picture (the last such row that holds wins); one that does not is
// drawn over it (a tile in its hollow). Rooms read these on every entry, so the room always shows
// what the player did; the hotspot, its box and what it opens stay as they are. A replacing row
// that holds also hides every row of its hotspot listed before it, so a board lifted away takes
// its pieces with it, while pieces listed after it stay drawn over it.
// A flag written "!name" must be clear. A row with a size draws an item's icon as a square of that
// fraction of the box's height, centred at (cx, cy) in fractions of the box: the reward still
// waiting in an opened box's hollow, where its close-up offers it (above the dials' sill).
struct RoomStateRow {
  int hotspot;
  std::string_view art;
  std::array<std::string_view, 5> flags;
  bool replaces = true;
  double size = 0, cx = 0.5, cy = 0.55;
};

// clang-format off
constexpr RoomStateRow kRoomStates[] = {
    // "p1", the burrow hall
    {1, "obj/chest_open.svg", {"coloropen2"}},                      // the chest's 24 dials opened
    {1, "item/num3.svg", {"coloropen2", "!num3Taken"}, false, 0.32, 0.593, 0.45},
    {1, "obj/chest_tin_open.svg", {"tf1"}, false},                  // the tin beside it opened
    {4, "obj/cupboard_open.svg", {"coloropen4"}},
    {4, "item/key1.svg", {"coloropen4", "!key1Taken"}, false, 0.413, 0.5, 0.327},
    {5, "obj/strongbox_open.svg", {"coloropen1"}},
    {5, "item/paper1.svg", {"coloropen1", "!paper1Taken"}, false, 0.371, 0.5, 0.342},
    {6, "obj/sampler_read.svg", {"clueseen1"}},                     // its digits, once read near
    // "p2", the larder
    {10, "obj/spicebox_open.svg", {"coloropen6"}},
    {10, "item/tor1.svg", {"coloropen6", "!tor1Taken"}, false, 0.349, 0.5, 0.381},
    {11, "obj/tileboard_rect1.svg", {"rect1Hitted"}, false},
    {11, "obj/tileboard_rect2.svg", {"rect2Hitted"}, false},
    {11, "obj/tileboard_rect3.svg", {"rect3Hitted"}, false},
    {11, "obj/tileboard_rect4.svg", {"rect4Hitted"}, false},
    {11, "obj/tileboard_open.svg", {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}},
    {11, "item/num1.svg", {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted", "!num1Taken"}, false, 0.4, 0.5,
     0.5},
    {12, "obj/portrait_read.svg", {"clueseen5"}},                   // the ears, once seen near
    {13, "obj/jars_read.svg", {"clueseen6"}},                       // the labels, once read near
    {15, "obj/earbox_open.svg", {"coloropen5"}},
    {15, "item/stick1.svg", {"coloropen5", "!stick1Taken"}, false, 0.339, 0.5, 0.386},
    // "p3", the root den
    {17, "obj/pebbleboard_round1.svg", {"round1Hitted"}, false},
    {17, "obj/pebbleboard_round2.svg", {"round2Hitted"}, false},
    {17, "obj/pebbleboard_round3.svg", {"round3Hitted"}, false},
    {17, "obj/pebbleboard_round4.svg", {"round4Hitted"}, false},
    {17, "obj/pebbleboard_open.svg", {"round1Hitted", "round2Hitted", "round3Hitted", "round4Hitted"}},
    {17, "item/num2.svg", {"round1Hitted", "round2Hitted", "round3Hitted", "round4Hitted", "!num2Taken"}, false, 0.4,
     0.5, 0.5},
    {18, "obj/pipbox_open.svg", {"coloropen8"}},
    {18, "item/ring1.svg", {"coloropen8", "!ring1Taken"}, false, 0.349, 0.5, 0.382},
    // The number board: its shutter comes loose with the fourth number, and is gone (its pictures
    // showing) once the board has been seen complete; the tablets stand in their openings.
    {19, "obj/numberboard_ajar.svg", {"num1Hitted", "num2Hitted", "num3Hitted", "num4Hitted"}},
    {19, "obj/numberboard_done.svg", {"clueseen4"}},
    {19, "obj/numberboard_num1.svg", {"num1Hitted"}, false},
    {19, "obj/numberboard_num2.svg", {"num2Hitted"}, false},
    {19, "obj/numberboard_num3.svg", {"num3Hitted"}, false},
    {19, "obj/numberboard_num4.svg", {"num4Hitted"}, false},
    {20, "obj/moonbox_open.svg", {"coloropen3"}},
    {20, "item/num4.svg", {"coloropen3", "!num4Taken"}, false, 0.349, 0.5, 0.382},
    {21, "obj/rootgate_parted.svg", {"key1Hitted"}},                 // the roots parted
    {21, "obj/rootgate_done.svg", {"clueseen8"}},                   // the slab risen off the pips
    {23, "obj/window_read.svg", {"clueseen3"}},                     // the moons, once seen near
    {25, "obj/almanac_read.svg", {"clueseen7"}},                    // the weathers, once read near
    {26, "obj/weatherbox_open.svg", {"coloropen7"}},
    {26, "item/tor2.svg", {"coloropen7", "!tor2Taken"}, false, 0.321, 0.5, 0.418},
};
// clang-format on

// Things on the rooms' walls that look as if they might do something and hold nothing: each
// answers a tap with a wiggle and the "nothing" sound.
Factory wallDecor(std::string name, std::string_view file, lw::Rect box, lw::Point at) {
  return lw::engine::decor({std::move(name), symbol(file), box, at});
}

std::string stateName(std::size_t row) {
  return "state" + std::to_string(row);
}

bool holds(const RoomStateRow& r, const lw::engine::VarStore& var) {
  for (std::string_view f : r.flags) {
    if (f.empty()) continue;
    const bool clear = f.front() == '!';
    if (var.flag(clear ? f.substr(1) : f) == clear) return false;
  }
  return true;
}

// Shows each hotspot of the room as the flag store says it stands.
void showRoomState(lw::engine::GameTimeline& game) {
  for (std::size_t i = 0; i < std::size(kRoomStates); ++i) {
    const RoomStateRow& r = kRoomStates[i];
    auto* spot = game.child<lw::Container>("hit" + std::to_string(r.hotspot));
    if (!spot) continue;
    auto* pic = spot->childByName(stateName(i));
    if (!pic) continue;
    const bool on = holds(r, game.Var);
    pic->setVisible(on);
    if (!on || !r.replaces) continue;
    if (auto* look = spot->childByName("look")) look->setVisible(false);
    for (std::size_t j = 0; j < i; ++j)
      if (kRoomStates[j].hotspot == r.hotspot)
        if (auto* before = spot->childByName(stateName(j))) before->setVisible(false);
  }
}

SceneDef room(int number, HotspotHandler handler, int first, std::vector<std::string> pictures,
              std::vector<Factory> layout) {
  SceneDef s;
  s.onEnter = showRoomState;
  s.number = number;
  s.kind = SceneKind::Room;
  s.handler = handler;
  s.firstHotspot = first;
  s.picturesUntilTaken = std::move(pictures);
  s.layout = std::move(layout);
  return s;
}

SceneDef closeUp(int number, std::vector<Factory> layout, std::vector<std::string> pickUps = {},
                 std::vector<std::string> onEntry = {}) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::CloseUp;
  s.pickUps = std::move(pickUps);
  s.onEntry = std::move(onEntry);
  s.layout = std::move(layout);
  return s;
}

SceneDef withEntry(SceneDef s, std::function<void(lw::engine::GameTimeline&)> onEnter) {
  s.onEnter = std::move(onEnter);
  return s;
}

SceneDef zoom(int number, std::vector<Factory> layout) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Zoom;
  s.layout = std::move(layout);
  return s;
}

// The close-ups with an item to pick up: what each shows of its object, and where the item lies.
// clang-format off
constexpr NearViewRow kNearViews[] = {
    {5, "obj/crate.svg", R{220, 80, 360, 300, false}},  // the crate
    {6, "obj/mushrooms.svg", R{230, 50, 320, 320, false}},  // the glowing mushrooms
    {7, "obj/sack.svg", R{250, 70, 310, 310, false}},  // the sack
    {8, "obj/boot.svg", R{240, 60, 320, 320, false}},  // the old boot
    {10, "obj/basket.svg", R{240, 50, 320, 320, false}},  // the basket
    {11, "obj/drawer_open.svg", R{190, 70, 440, 322, false}},  // the drawer
    {12, "obj/pot.svg", R{230, 70, 340, 306, false}},  // the cooking pot
    {13, "obj/burrowhole.svg", R{250, 60, 300, 300, false}},  // the burrow hole
};
constexpr PickUpRow kPickUps[] = {
    {5, "rect1", {560, 318}, 100},
    {6, "rect2", {520, 330}, 100},
    {7, "rect3", {548, 316}, 100},
    {8, "rect4", {272, 318}, 96},
    {10, "round1", {400, 160}, 100},
    {11, "round2", {410, 284}, 84},
    {12, "round3", {400, 175}, 100},
    {13, "round4", {400, 240}, 100},
};
// clang-format on

// The object seen near holds only the item lying on it: a tap on the object itself (the crate
// once its tile is gone, the pot, the boot) is heard, with a wiggle and the "nothing" sound.
Factory nearView(const NearViewRow& v) {
  return lw::engine::decor({"scenery", symbol(v.art), lw::Rect::of(-v.box.w / 2, -v.box.h / 2, v.box.w, v.box.h),
                            {v.box.x + v.box.w / 2, v.box.y + v.box.h / 2}});
}

SceneDef itemCloseUp(int number, const char* backdropFile) {
  std::vector<Factory> layout{backdrop(backdropFile)};
  std::vector<std::string> items;
  for (const NearViewRow& v : kNearViews)
    if (v.scene == number) layout.push_back(nearView(v));
  for (const PickUpRow& p : kPickUps) {
    if (p.scene != number) continue;
    layout.push_back(pickUp(std::string(p.item), p.centre, p.size));
    items.emplace_back(p.item);
  }
  return closeUp(number, std::move(layout), std::move(items));
}

// The hotspots, one per entry of the rooms' back tables; each object keeps its picture's aspect,
// is at least 44 px each way and stands clear of the controls over its room.
// clang-format off
constexpr HotspotRow kHotspots[] = {
    // "p1", the burrow hall
    {1, 1, {30, 236, 220, 147, false}, "obj/chest.svg"},  // the iron-bound chest -> p27
    {2, 1, {300, 285, 100, 100, false}, "obj/sack.svg"},  // the sack -> p7
    {3, 1, {470, 290, 95, 95, false}, "obj/basket.svg"},  // the basket -> p10
    {4, 1, {332, 112, 116, 145, false}, "obj/cupboard.svg"},  // the carved cupboard -> p25
    {5, 1, {575, 104, 150, 110, false}, "obj/strongbox.svg"},  // the brass strongbox -> p17
    {6, 1, {40, 108, 150, 123, false}, "obj/sampler.svg"},  // the sampler -> p15
    {7, 1, {620, 285, 100, 100, false}, "obj/boot.svg"},  // the old boot -> p8
    // "p2", the larder
    {8, 2, {320, 64, 180, 180, false}, "obj/frontdoor.svg"},  // the round front door -> p30
    {9, 2, {70, 302, 104, 87, false}, "obj/crate.svg"},  // the crate -> p5
    {10, 2, {215, 140, 90, 58, false}, "obj/spicebox.svg"},  // the tin box on the shelf -> p23
    {11, 2, {80, 206, 120, 83, false}, "obj/tileboard.svg"},  // the tile board -> p9
    {12, 2, {70, 104, 126, 90, false}, "obj/portrait.svg"},  // the portrait -> p22
    {13, 2, {560, 127, 150, 85, false}, "obj/jars.svg"},  // the jars on the shelf -> p24
    {14, 2, {340, 286, 110, 99, false}, "obj/pot.svg"},  // the cooking pot -> p12
    {15, 2, {560, 226, 160, 72, false}, "obj/earbox.svg"},  // the ear box -> p21
    {16, 2, {520, 290, 130, 95, false}, "obj/drawer_open.svg"},  // the drawer, pulled open as near -> p11
    // "p3", the root den
    {17, 3, {70, 290, 130, 89, false}, "obj/pebbleboard.svg"},  // the pebble board -> p14
    {18, 3, {345, 250, 110, 75, false}, "obj/pipbox.svg"},  // the pip box -> p29
    {19, 3, {560, 60, 160, 96, false}, "obj/numberboard.svg"},  // the number board -> p20
    {20, 3, {560, 170, 110, 80, false}, "obj/moonbox.svg"},  // the moon box -> p16
    {21, 3, {315, 60, 170, 170, false}, "obj/rootgate.svg"},  // the root gate -> p28
    {22, 3, {215, 280, 100, 100, false}, "obj/mushrooms.svg"},  // the glowing mushrooms -> p6
    {23, 3, {70, 104, 100, 100, false}, "obj/window.svg"},  // the round window -> p18
    {24, 3, {640, 275, 110, 110, false}, "obj/burrowhole.svg"},  // the burrow hole -> p13
    {25, 3, {180, 110, 110, 110, false}, "obj/almanac.svg"},  // the almanac on its lectern -> p26
    {26, 3, {684, 172, 100, 73, false}, "obj/weatherbox.svg"},  // the weather box -> p19
};
// clang-format on

constexpr RoomArrows kArrows[] = {{false, true}, {true, true}, {true, false}};
static_assert(
    [] {
      for (const HotspotRow& h : kHotspots)
        if (h.box.w < controls::kMinTouch || h.box.h < controls::kMinTouch ||
            !controls::clearOf(h.box, SceneKind::Room, kArrows[h.room - 1]))
          return false;
      return true;
    }(),
    "every hotspot is at least 44 px each way and no control of the play stands over it");

// Hotspot k with its object's picture and, hidden until the room shows them, the pictures of the
// states the object can come to, all in the hotspot's box.
Factory hit(int k) {
  const HotspotRow& h = kHotspots[k - 1];
  return [h]() -> std::shared_ptr<lw::DisplayObject> {
    auto spot = std::dynamic_pointer_cast<lw::Container>(hotspot(h.number, h.art, h.box)());
    for (std::size_t i = 0; i < std::size(kRoomStates); ++i) {
      if (kRoomStates[i].hotspot != h.number) continue;
      const RoomStateRow& r = kRoomStates[i];
      const double side = r.size * h.box.h;
      const lw::Rect box = r.size > 0 ? lw::Rect::of(h.box.x + r.cx * h.box.w - side / 2,
                                                     h.box.y + r.cy * h.box.h - side / 2, side, side)
                                      : h.box;
      auto pic = std::make_shared<lw::Art>(stateName(i), symbol(r.art), box);
      pic->setVisible(false);
      spot->addChild(pic);
    }
    return spot;
  };
}

std::vector<Factory> hits(int first, int last) {
  std::vector<Factory> v;
  for (int k = first; k <= last; ++k) v.push_back(hit(k));
  return v;
}

template <class... F>
std::vector<Factory> with(std::vector<Factory> v, F... more) {
  (v.push_back(std::move(more)), ...);
  return v;
}

std::vector<Factory> concat(std::vector<Factory> a, const std::vector<Factory>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

std::array<std::vector<int>, 3> backTables() {
  return {{
      {27, 7, 10, 25, 17, 15, 8},              // backScenes1: the close-ups of "p1", hit1..hit7
      {30, 5, 23, 9, 22, 24, 12, 21, 11},      // backScenes2: the close-ups of "p2", hit8..hit16
      {14, 29, 20, 16, 28, 6, 18, 13, 26, 19}  // backScenes3: the close-ups of "p3", hit17..hit26
  }};
}

std::vector<SceneDef> scenes() {
  return {
      // --- Rooms ---
      // "p1": arrows right; hit1..hit7 by hitfun; shows round1, rect3, rect4 until taken
      room(1, HotspotHandler::hitfun, 1, {"round1", "rect3", "rect4"},
           with(concat({backdrop("room1.svg")}, hits(1, 7)),
                wallDecor("lantern", "obj/lantern.svg", lw::Rect::of(-16, 0, 32, 40), {400, 46}),
                wallDecor("herbs1", "obj/herbs.svg", lw::Rect::of(-16, 0, 32, 40), {318, 52}),
                wallDecor("herbs2", "obj/herbs.svg", lw::Rect::of(-16, 0, 32, 40), {520, 60}),
                roomPicture("round1", {517, 318}, 40),
                roomPicture("rect3", {384, 362}, 32), roomPicture("rect4", {636, 364}, 32))),
      // "p2": both arrows; hit8..hit16 by hitfun3; shows round3, round2, rect1 until taken
      room(2, HotspotHandler::hitfun3, 8, {"round3", "round2", "rect1"},
           with(concat({backdrop("room2.svg")}, hits(8, 16)),
                wallDecor("carrots1", "obj/carrots.svg", lw::Rect::of(-24, 0, 48, 56), {560, 52}),
                wallDecor("carrots2", "obj/carrots.svg", lw::Rect::of(-24, 0, 48, 56), {610, 52}),
                wallDecor("carrots3", "obj/carrots.svg", lw::Rect::of(-24, 0, 48, 56), {660, 52}),
                wallDecor("dresserdoor", "obj/dresser_door.svg", lw::Rect::of(-34, -34, 68, 68), {692, 350}),
                roomPicture("round3", {395, 318}, 40),
                roomPicture("rect1", {166, 366}, 34), roomPicture("round2", {585, 352}, 28))),
      // "p3": arrows left; hit17..hit26 by hitfun5; shows round4, rect2 until taken. The tile lies
      // beside the mushrooms' foot as near (at their right, clear of the smallest one), inside
      // their hotspot.
      room(3, HotspotHandler::hitfun5, 17, {"round4", "rect2"},
           with(concat({backdrop("room3.svg")}, hits(17, 26)),
                wallDecor("lamp", "obj/lantern.svg", lw::Rect::of(-16, 0, 32, 40), {522, 50}),
                roomPicture("round4", {695, 345}, 38), roomPicture("rect2", {299, 364}, 32))),

      // --- Close-ups with an item to pick up ---
      // "p5" (back to p2): the crate; rect1
      itemCloseUp(5, "near2.svg"),
      // "p6" (back to p3): the glowing mushrooms; rect2
      itemCloseUp(6, "near3.svg"),
      // "p7" (back to p1): the sack; rect3
      itemCloseUp(7, "near1.svg"),
      // "p8" (back to p1): the old boot; rect4
      itemCloseUp(8, "near1.svg"),
      // "p10" (back to p1): the basket; round1
      itemCloseUp(10, "near1.svg"),
      // "p11" (back to p2): the drawer; round2
      itemCloseUp(11, "near2.svg"),
      // "p12" (back to p2): the cooking pot; round3
      itemCloseUp(12, "near2.svg"),
      // "p13" (back to p3): the burrow hole; round4
      itemCloseUp(13, "near3.svg"),

      // --- Close-ups with a board or an animation ---
      // "p9" (back to p2): the tile board anim1
      closeUp(9, {backdrop("near2.svg"), slotBoard(1)}),
      // "p14" (back to p3): the pebble board anim2
      closeUp(14, {backdrop("near3.svg"), slotBoard(2)}),
      // "p20" (back to p3): the number board anim3 with open1..open4
      closeUp(20, {backdrop("near3.svg"), numberBoard()}),
      // "p28" (back to p3): the root gate anim4
      closeUp(28, {backdrop("near3.svg"), rootGate()}),
      // "p30" (back to p2): the front door anim5, the way out
      closeUp(30, {backdrop("near2.svg"), frontDoor()}),

      // --- Clue close-ups: each sets its clue flag on every entry ---
      // "p15" (back to p1): the sampler; clueseen1 (set on entry by liftSamplerCloth)
      withEntry(closeUp(15, {backdrop("near1.svg"), clue(15), samplerCloth()}), liftSamplerCloth),
      // "p18" (back to p3): the moon window; clueseen3
      closeUp(18, {backdrop("near3.svg"), clue(18)}, {}, {"clueseen3"}),
      // "p22" (back to p2): the portrait of eight rabbits; clueseen5
      closeUp(22, {backdrop("near2.svg"), clue(22)}, {}, {"clueseen5"}),
      // "p24" (back to p2): the jars; clueseen6
      closeUp(24, {backdrop("near2.svg"), clue(24)}, {}, {"clueseen6"}),
      // "p26" (back to p3): the almanac; clueseen7
      closeUp(26, {backdrop("near3.svg"), clue(26)}, {}, {"clueseen7"}),

      // --- Close-ups of the dial locks, one lock each ---
      // "p16" (back to p3): the moon box, gives num4
      closeUp(16, {backdrop("near3.svg"), dialLock(3)}),
      // "p17" (back to p1): the strongbox, gives paper1
      closeUp(17, {backdrop("near1.svg"), dialLock(1)}),
      // "p19" (back to p3): the weather box, gives tor2
      closeUp(19, {backdrop("near3.svg"), dialLock(7)}),
      // "p21" (back to p2): the ear box, gives stick1
      closeUp(21, {backdrop("near2.svg"), dialLock(5)}),
      // "p23" (back to p2): the tin box of the larder, gives tor1
      closeUp(23, {backdrop("near2.svg"), dialLock(6)}),
      // "p25" (back to p1): the carved cupboard, gives key1
      closeUp(25, {backdrop("near1.svg"), dialLock(4)}),
      // "p27" (back to p1): the chest with 24 dials, gives num3; the tin beside it
      closeUp(27, {backdrop("near1.svg"), dialLock(2), clueBox()}),
      // "p29" (back to p3): the pip box, gives ring1
      closeUp(29, {backdrop("near3.svg"), dialLock(8)}),

      // --- Zoom windows ---
      // "p32": the paper, opened by paper1
      zoom(32, {backdrop("zoom.svg"), scenery("clue/paper.svg", R{200, 102, 497, 298, false})}),
      // "p33": the twig bundle board1, opened by stick1
      zoom(33, {backdrop("zoom.svg"), twigBundle()}),
      // "p34": the waxed twig board2, opened by stick2
      zoom(34, {backdrop("zoom.svg"), waxedTwig()}),
  };
}

}  // namespace pogwarren
