// Dunwhistle's scenes: the gate yard, the great hall and the signal tower with their hotspots and
// the pictures of the items that lie in their close-ups, the close-ups, and the three zoom windows.

#include <algorithm>
#include <functional>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "engine/scene_rows.h"
#include "game.h"
#include "graph_puzzles.h"
#include "pictures.h"
#include "platform/runtime.h"

namespace dunwhistle {

using namespace lw::engine;

Factory holdsNothing(std::string group, std::vector<std::pair<std::string, lw::Rect>> areas);

namespace {

// The hotspots of the rooms, hotspot -> close-up as the room's back table lists them, each a
// thing in the room that invites a tap, drawn by obj_<art>.svg in its box. The arrows, the clock,
// home and the menu button stand at the edges, so nothing to tap lies under them.
// clang-format off
const HotspotRow kHotspots[] = {
    // "p1", the gate yard
    {1, 1, {250, 110, 200, 255, false}, "gate"},  // the great gate      -> p25
    {2, 1, {532, 292, 96, 82, false}, "chest"},  // the weapon chest    -> p16
    {3, 1, {20, 140, 80, 218, false}, "stone"},  // the standing stone  -> p22
    {4, 1, {108, 270, 130, 102, false}, "cart"},  // the hay cart        -> p21
    {5, 1, {640, 168, 76, 195, false}, "board"},  // the tile board      -> p9
    {6, 1, {462, 305, 60, 69, false}, "barrel"},  // the rain barrel     -> p5
    // "p2", the great hall
    {7, 2, {70, 104, 120, 120, false}, "shelf"},  // the pot shelf     -> p8
    {8, 2, {70, 228, 120, 138, false}, "cupboard"},  // the cupboard      -> p13
    {9, 2, {205, 302, 105, 72, false}, "strongbox"},  // the strongbox     -> p24
    {10, 2, {205, 150, 95, 104, false}, "windbox"},  // the wind-rose box -> p15
    {11, 2, {320, 266, 145, 106, false}, "hearth"},  // the hearth        -> p20
    {12, 2, {582, 110, 85, 250, false}, "loom"},  // the loom          -> p7
    {13, 2, {475, 306, 95, 66, false}, "trunk"},  // the carved trunk  -> p14
    {14, 2, {680, 110, 100, 270, false}, "door"},  // the tower stair   -> p3
    // "p3", the signal tower
    {15, 3, {68, 262, 105, 110, false}, "brazier"},  // the beacon brazier -> p18
    {16, 3, {180, 280, 120, 92, false}, "crate"},  // the roped crate    -> p17
    {17, 3, {305, 100, 100, 70, false}, "nest"},  // the crows' nest    -> p19
    {18, 3, {425, 50, 65, 325, false}, "mast"},  // the signal mast    -> p12
    {19, 3, {500, 298, 115, 77, false}, "seachest_far"},  // the blue chest, set back -> p10
    {20, 3, {625, 302, 62, 72, false}, "basket_ledge"},  // the basket, on a ledge -> p6
    {21, 3, {305, 282, 110, 91, false}, "table"},  // the signal table   -> p11
    {22, 3, {697, 175, 75, 205, false}, "locker"},  // the horn cabinet   -> p23
};

// The rooms' pictures of the items that lie in their close-ups, 30 px across, each inside the box
// of the hotspot it lies on, so a tap on it opens that close-up.
const RoomPictureRow kRoomPictures[] = {
    {"rect1", 1, around({492, 322}, 30)},   // on the rain barrel, under its rim
    {"round3", 1, around({173, 287}, 30)},  // on the hay cart
    {"rect4", 2, around({168, 200}, 30)},   // on the pot shelf
    {"rect3", 2, around({624, 343}, 30)},   // on the loom's base
    {"round2", 2, around({345, 342}, 30)},  // in the hearth, left of the fire, as near
    {"rect2", 3, around({656, 318}, 30)},   // in the basket
    {"round1", 3, around({355, 117}, 30)},  // in the crows' nest
};

// What a room shows of the progress made in it, read from the flags on every entry. A hotspot
// whose flags are all set is drawn by obj_<art>_open.svg in the same box: the opened chest, the
// cut ropes, the split stone, the great gate standing open. Its box and the close-up it opens stay as they are.
struct OpenedRow {
  int hotspot;
  std::vector<std::string> flags;
};
const OpenedRow kOpened[] = {
    {1, {"key1Hitted"}},  {2, {"coloropen5"}},  {3, {"round1Hitted", "round2Hitted", "round3Hitted"}},
    {5, {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}},
    {8, {"coloropen2"}},    {9, {"coloropen8"}},  {10, {"coloropen4"}},
    {13, {"coloropen3"}},   {15, {"coloropen6"}}, {16, {"axe1Hitted"}},
    {18, {"coloropen9"}},   {19, {"coloropen1"}}, {21, {"star3Hitted"}}, {22, {"coloropen7"}},
};

// Pictures standing on a hotspot, taking no input, so a tap on them opens the hotspot's close-up:
// what a close-up holds that the room must show too (the clay pot, the birch box, the tapestry,
// the oval board), and the pieces placed on a board, shown once placed and gone once the board
// has taken all of them (they sink into it as it opens).
struct OnHotspotRow {
  int room;
  const char* name;
  const char* art;
  lw::Rect box;
  const char* shownBy;   // shown once this flag is set; none: always
  const char* goneBy;    // hidden once this flag is set (a lid lifted)
  int sinksInto = 0;     // hidden once this hotspot is drawn open (pieces the board took in)
  int shownIn = 0;       // shown only while this hotspot is drawn open (what the opening bared)
};
const OnHotspotRow kOnHotspots[] = {
    {1, "placed_rect1", "item_rect1", lw::Rect::of(650, 187, 26, 32), "rect1Hitted", nullptr, 5},
    {1, "placed_rect2", "item_rect2", lw::Rect::of(680, 187, 26, 32), "rect2Hitted", nullptr, 5},
    {1, "placed_rect3", "item_rect3", lw::Rect::of(650, 225, 26, 32), "rect3Hitted", nullptr, 5},
    {1, "placed_rect4", "item_rect4", lw::Rect::of(680, 225, 26, 32), "rect4Hitted", nullptr, 5},
    {1, "placed_round1", "item_round1", lw::Rect::of(47, 189, 26, 26), "round1Hitted", nullptr, 3},
    {1, "placed_round2", "item_round2", lw::Rect::of(47, 234, 26, 26), "round2Hitted", nullptr, 3},
    {1, "placed_round3", "item_round3", lw::Rect::of(47, 278, 26, 26), "round3Hitted", nullptr, 3},
    // The clay pot on the hearth's right rim, the ball left of the fire, as the close-up has
    // them; once opened its lid lies on the stones before it, where the close-up sets it down.
    {2, "room_pot", "pot", lw::Rect::of(424, 302, 40, 36), nullptr, nullptr},
    {2, "room_pot_lid", "pot_lid", lw::Rect::of(424, 296, 40, 12), nullptr, "tf1"},
    {2, "room_pot_lid_off", "pot_lid", lw::Rect::of(391, 343, 40, 12), "tf1", nullptr},
    {3, "room_birchbox", "birchbox_room", lw::Rect::of(371, 125, 32.5, 22), nullptr, nullptr},
    {3, "room_birch_lid", "birch_lid_room", lw::Rect::of(370, 122, 34, 7.4), nullptr, "tf2"},
    // Opened, its lid lies on the nest before it, as near.
    {3, "room_birch_lid_off", "birch_lid_room", lw::Rect::of(362, 150, 34, 7.4), "tf2", nullptr},
    // The split stone's cleft holds the note its close-up offers there, until it is taken.
    {1, "room_stone_paper2", "item_paper2", lw::Rect::of(46, 254, 28, 28), nullptr, "paper2Taken", 0, 3},
    // The horn cabinet's compartment holds the cone its close-up offers there, until it is taken.
    {3, "room_locker_cap2", "item_cap2", lw::Rect::of(720.5, 276, 28, 28), nullptr, "cap2Taken", 0, 22},
    {3, "room_tapestry", "tapestry", lw::Rect::of(335, 322, 46, 50), nullptr, nullptr},
    // Its flap hangs over where the pennants are until the first look near lifts it.
    {3, "room_tapestry_flap", "tapestry_flap", lw::Rect::of(338.7, 335, 38.5, 13.8), nullptr, "clueseen9"},
    {3, "room_slideboard", "oval_board_small", lw::Rect::of(184, 322, 66, 48), nullptr, nullptr},
    // Once a stone board's tile has been found elsewhere, the room shows beside the board the
    // flat printed note its close-up's card shows, in chalk: the tile in a slot of the item bar, carried.
    {3, "room_slideboard_found", "printed_rect2_room", lw::Rect::of(222, 316, 24, 24), "rect2Taken", nullptr},
    {3, "room_swapboard_found", "printed_rect3_room", lw::Rect::of(384, 280, 24, 24), "rect3Taken", nullptr},
};
// clang-format on

const char* const kBackdrops[] = {"room1", "room2", "room3"};

Factory backdrop(std::string file) {
  return [file] { return picture("backdrop", file, lw::Rect::of(0, 0, kStageW, kStageH)); };
}

std::vector<Factory> roomLayout(int number) {
  std::vector<Factory> out{backdrop(kBackdrops[number - 1])};
  for (const HotspotRow& h : kHotspots)
    if (h.room == number)
      out.push_back(hotspotObject(h.number, asset("obj_" + std::string(h.art)), h.box));
  for (const RoomPictureRow& p : kRoomPictures)
    if (p.room == number)
      out.push_back(
          roomPictureAt(std::string(p.item), asset("item_" + std::string(p.item)), p.box));
  for (const OnHotspotRow& r : kOnHotspots)
    if (r.room == number) out.push_back(stillAt(r.name, asset(r.art), r.box));
  // The hall's shields and its lamp hold nothing: they answer a tap with a wiggle and the
  // "nothing" sound. The shields' boxes meet between them, so a tap in the narrow gap of wall
  // between the two answers too.
  // The yard's two flags are drawn in its backdrop; they answer as decor does. Their areas stop
  // short of home and the menu button, which stand over the flags' ends.
  if (number == 1) {
    out.push_back(holdsNothing("yard_flags", {{"flag_red", lw::Rect::of(188, 42, 70, 50)},
                                              {"flag_blue", lw::Rect::of(642, 42, 90, 50)}}));
  }
  if (number == 2) {
    out.push_back(decor({"hall_lamp", asset("hall_lamp"), lw::Rect::of(-35, -28, 70, 56), {300, 68}}));
    out.push_back(decor({"shield_red", asset("shield_red"), lw::Rect::of(-46, -46, 92, 92), {380, 130}}));
    out.push_back(decor({"shield_blue", asset("shield_blue"), lw::Rect::of(-46, -46, 92, 92), {470, 130}}));
  }
  return out;
}

bool allSet(const GameTimeline& game, const std::vector<std::string>& flags) {
  return std::all_of(flags.begin(), flags.end(),
                     [&](const std::string& f) { return game.Var.flag(f); });
}

bool drawnOpen(const GameTimeline& game, int hotspot) {
  for (const OpenedRow& o : kOpened)
    if (o.hotspot == hotspot) return allSet(game, o.flags);
  return false;
}

// Draws the room as its flags say: opened objects open, placed pieces in their board.
void showProgress(GameTimeline& game, int number) {
  for (const OpenedRow& o : kOpened) {
    const HotspotRow* h = nullptr;
    for (const HotspotRow& row : kHotspots)
      if (row.number == o.hotspot && row.room == number) h = &row;
    if (!h || !drawnOpen(game, o.hotspot)) continue;
    if (auto* look = dynamic_cast<lw::Art*>(game.find("hit" + std::to_string(o.hotspot) + ".look")))
      look->setSymbol(asset("obj_" + std::string(h->art) + "_open"));
  }
  for (const OnHotspotRow& r : kOnHotspots) {
    if (r.room != number) continue;
    auto* pic = dynamic_cast<lw::Art*>(game.find(r.name));
    if (!pic) continue;
    const bool shown = (!r.shownBy || game.Var.flag(r.shownBy)) &&
                       !(r.goneBy && game.Var.flag(r.goneBy)) &&
                       !(r.sinksInto && drawnOpen(game, r.sinksInto)) &&
                       !(r.shownIn && !drawnOpen(game, r.shownIn));
    pic->setVisible(shown);
  }
}

SceneDef room(int number, HotspotHandler handler, int first) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Room;
  s.handler = handler;
  s.firstHotspot = first;
  for (const RoomPictureRow& p : kRoomPictures)
    if (p.room == number) s.picturesUntilTaken.push_back(std::string(p.item));
  s.layout = roomLayout(number);
  s.onEnter = [number](GameTimeline& game) { showProgress(game, number); };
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

// Where the items lie in their close-ups: centre and size of each picture. Each is offered for
// pick-up on every entry.
// clang-format off
const PickUpRow kPickUps[] = {
    { 5, "rect1",  {400, 130}, 80},  // on the rain barrel, under its rim, as in the yard
    { 6, "rect2",  {400, 112}, 80},  // in the basket
    { 7, "rect3",  {400, 362}, 56},  // on the loom's base
    { 8, "rect4",  {523, 318}, 68},  // on the lower shelf
    {19, "round1", {400, 262}, 80},  // in the crows' nest, beside the birch box
    {20, "round2", {250, 348}, 64},  // in the hearth, beside the clay pot
    {21, "round3", {400, 150}, 80},  // on the hay cart
};
// clang-format on

// A close-up with an item lying in it, above whatever else stands there.
SceneDef itemCloseUp(int number, Factory more = nullptr) {
  std::vector<Factory> layout;
  if (more) layout.push_back(std::move(more));
  std::vector<std::string> items;
  for (const PickUpRow& p : kPickUps) {
    if (p.scene != number) continue;
    const std::string item(p.item);
    layout.push_back([item, at = p.centre, size = p.size] { return itemClip(item, at, size); });
    items.push_back(item);
  }
  return closeUp(number, std::move(layout), std::move(items));
}

SceneDef lockCloseUp(int number) {
  return closeUp(number, {lockFactory(*lockIn("p" + std::to_string(number)))});
}

Factory pic(std::string name, std::string file, lw::Rect box) {
  return [=] { return picture(name, file, box); };
}

// A line of words on a card strip, under a board: what the board asks for, said plainly.
Factory words(std::string name, std::string text, lw::Rect box) {
  return [=] {
    auto c = std::make_shared<lw::Container>(name);
    c->addChild(std::make_shared<lw::Art>("strip", asset("clue_card"), box));
    auto t = std::make_shared<lw::TextField>("words", box, text, 18, 0x3a2418);
    t->setBold(true);
    t->setAlign(lw::TextField::Align::Center);
    c->addChild(t);
    c->setInputEnabled(false);
    return std::shared_ptr<lw::DisplayObject>(c);
  };
}

// A stone board's card: the board, an arrow, the tile it gives. The boards are a way to a tile
// that also lies elsewhere; once that tile is found the card prints in its ink, flat, a slot of
// the item bar with the tile in it (already carried), in place of the tile, and the board and
// arrow fade: a shortcut no longer needed, and nothing on the card looks like a thing to take.
// The board itself is left as it stands, since it still plays.
std::vector<Factory> rewardCard(const std::string& board, const std::string& tile, lw::Rect box) {
  const double h = box.h, y = box.y;
  const double s = h - 16;
  const double tx = box.x + 46 + s * 1.37;
  const bool square = board == "gp_board_swap";
  return {pic("reward_card", "clue_card", box),
          // The board at its own shape: the oval one wide (drawn bold for the card), the square one
          // square and full height.
          square ? pic("reward_board", board, lw::Rect::of(box.x + 14 + s * 0.185, y + 8, s, s))
                 : pic("reward_board", board,
                       lw::Rect::of(box.x + 10, y + 6 + s * 0.06, s * 1.45, s * 0.88)),
          pic("reward_arrow", "clue_arrow", lw::Rect::of(box.x + 22 + s * 1.37, y + h / 2 - 8, 16, 16)),
          pic("reward_found", "printed_" + tile, lw::Rect::of(tx - 5, y + 3, s + 10, s + 10)),
          pic("reward_tile", "item_" + tile, lw::Rect::of(tx + s * 0.1, y + 8 + s * 0.1, s * 0.8, s * 0.8))};
}

std::function<void(GameTimeline&)> showRewardFound(std::string tile) {
  return [tile](GameTimeline& game) {
    const bool found = game.Var.flag(tile + "Taken");
    for (const char* name : {"reward_board", "reward_arrow"})
      if (auto* t = game.find(name)) t->setAlpha(found ? 0.4 : 1);
    if (auto* m = game.find("reward_found")) m->setVisible(found);
    if (auto* t = game.find("reward_tile")) t->setVisible(!found);
  };
}

// The flap of cloth over the tapestry's pennants: it hangs there until they are first looked at
// near, and that first look lifts it, rolling it up within a second; a later look finds it gone.
const lw::Rect kFlapBox = lw::Rect::of(0, 0, 360, 80);
constexpr lw::Point kFlapAt{55, 178};
constexpr double kFlapHangs = 0.35;  // seconds it is seen hanging before it rolls up
constexpr double kFlapRolls = 0.6;   // seconds the rolling takes

Factory tapestryFlap() {
  return [] {
    auto flap = picture("flap", "tapestry_flap", kFlapBox);
    flap->setPosition(kFlapAt.x, kFlapAt.y);
    flap->setVisible(false);
    return flap;
  };
}

// "p11" on entry: sets the nine-dial lock's clue flag, as every entry does; on the first look
// the flap is seen hanging over the pennants for a moment and rolling up.
void liftTapestryFlap(GameTimeline& game) {
  const bool first = !game.Var.flag("clueseen9");
  game.Var.flag("clueseen9") = true;
  auto* flap = game.find("flap");
  if (!flap || !first) return;
  flap->setVisible(true);
  flap->setScaleY(1);
  flap->set("lift", 0);
  std::weak_ptr<lw::DisplayObject> weak = flap->weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{"lift", 1}};
  spec.seconds = kFlapHangs + kFlapRolls;
  spec.ease = lw::Ease::Linear;
  spec.onUpdate = [weak](double t) {
    auto o = weak.lock();
    if (!o) return;
    const double u = std::clamp((t * (kFlapHangs + kFlapRolls) - kFlapHangs) / kFlapRolls, 0.0, 1.0);
    o->setScaleY(std::max(0.01, 1 - u * (2 - u)));
  };
  spec.onComplete = [weak] {
    if (auto o = weak.lock()) o->setVisible(false);
  };
  lw::runtime().tween(*flap, std::move(spec));
}

SceneDef zoom(int number, std::vector<Factory> layout) {
  SceneDef s;
  s.number = number;
  s.kind = SceneKind::Zoom;
  s.layout = std::move(layout);
  return s;
}

}  // namespace

// Things drawn in a close-up's backdrop that a player may well try and that hold nothing (the
// shelf's pots, the cart with its hay): unseen areas over them that answer a press as decor
// does, with the "nothing" sound and the caption "Nothing here". Items lying on them are placed
// above and take their own presses.
Factory holdsNothing(std::string group, std::vector<std::pair<std::string, lw::Rect>> areas) {
  return [group, areas] {
    auto c = std::make_shared<lw::Container>(group);
    for (const auto& [name, box] : areas) {
      auto a = std::make_shared<lw::Art>(name, asset("gp_shine"), box);
      answerNothing(*a);
      c->addChild(a);
    }
    // Drawn by the backdrop already: the areas themselves are never painted.
    c->setAlpha(0);
    return std::shared_ptr<lw::DisplayObject>(c);
  };
}

std::vector<SceneDef> scenes() {
  using H = HotspotHandler;
  std::vector<SceneDef> s;
  s.push_back(room(1, H::hitfun, 1));
  s.push_back(room(2, H::hitfun4, 7));
  s.push_back(room(3, H::hitfun5, 15));
  // The plank of the fence that shows behind the barrel holds nothing.
  s.push_back(itemCloseUp(5, holdsNothing("barrel_plank", {{"plank", lw::Rect::of(220, 50, 66, 28)}})));
  s.push_back(itemCloseUp(6));
  s.push_back(itemCloseUp(7));
  s.push_back(itemCloseUp(8, holdsNothing("shelf_pots", {{"pot_red", lw::Rect::of(229, 57, 114, 126)},
                                                        {"pot_blue", lw::Rect::of(383, 75, 81, 105)},
                                                        {"pot_pale", lw::Rect::of(493, 86, 90, 94)},
                                                        {"bowl_green", lw::Rect::of(257, 260, 150, 100)}})));
  s.push_back(closeUp(9, {tabletBoard()}));              // anim1
  s.push_back(lockCloseUp(10));                          // coloropen1
  std::vector<Factory> p11 = tapestryClue();             // the nine-dial lock's clue
  // The swap board's rule and goal, on the tapestry beside it.
  p11.push_back(pic("legend", "swap_legend", lw::Rect::of(50, 250, 370, 116)));
  for (auto& f : rewardCard("gp_board_swap", "rect3", lw::Rect::of(125, 128, 220, 52)))
    p11.push_back(std::move(f));
  p11.push_back(swapBoard());
  // And its goal in words, under the board.
  p11.push_back(words("swap_goal", "Goal: stones match badges", lw::Rect::of(454, 368, 284, 28)));
  p11.push_back(tapestryFlap());
  // Its clue flag, clueseen9, is set on every entry by liftTapestryFlap.
  s.push_back(closeUp(11, std::move(p11)));
  s.back().onEnter = [found = showRewardFound("rect3")](GameTimeline& game) {
    liftTapestryFlap(game);
    found(game);
  };
  for (int n : {12, 13, 14, 15, 16}) s.push_back(lockCloseUp(n));
  std::vector<Factory> p17 = rewardCard("card_board_slide", "rect2", lw::Rect::of(22, 306, 210, 72));
  p17.push_back(hatchAnim());  // anim2 beside the slide board
  p17.push_back(slideBoard());
  s.push_back(closeUp(17, std::move(p17)));
  s.back().onEnter = showRewardFound("rect2");
  s.push_back(lockCloseUp(18));                           // coloropen6
  s.push_back(itemCloseUp(19, birchClueBox()));  // the tf2 clue box, then round1
  s.push_back(itemCloseUp(20, potClueBox()));    // the tf1 clue box, then round2
  s.push_back(itemCloseUp(21, holdsNothing("cart_hay", {{"hay", lw::Rect::of(200, 118, 400, 275)}})));
  s.push_back(closeUp(22, {stoneBoard()}));  // round_mc
  s.push_back(lockCloseUp(23));              // coloropen7
  s.push_back(lockCloseUp(24));              // coloropen8
  // anim3 and boy1. The key is used by carrying it onto the lock; a bare tap on the leaves or
  // the keyhole answers as decor does (the area stops short of home, over the left leaf's top).
  s.push_back(closeUp(25, {gateAnim(), holdsNothing("gate_leaves", {{"leaves", lw::Rect::of(188, 60, 442, 330)}})}));
  // paper1: the pot by the hearth holds the blue chest's four numbers.
  s.push_back(zoom(27, {pic("note", "zoom_paper1", lw::Rect::of(0, 0, 800, 480)),
                        pic("hint_hearth", "obj_hearth", lw::Rect::of(140, 136, 150, 110)),
                        pic("hint_pot", "pot", lw::Rect::of(300, 156, 110, 99)),
                        pic("hint_arrow", "arrow_pic", lw::Rect::of(430, 176, 90, 45)),
                        pic("hint_chest", "obj_seachest", lw::Rect::of(540, 146, 150, 100)),
                        // What the note gives, in words: where the numbers are, not a form.
                        words("hint_words", "The pot holds the blue chest's numbers",
                              lw::Rect::of(160, 280, 520, 34))}));
  // paper2: the birch box in the crows' nest holds the horn cabinet's signs; the slide board's
  // stones go home to the ground of their own sign.
  s.push_back(zoom(28, {pic("note", "zoom_paper2", lw::Rect::of(0, 0, 800, 480)),
                        pic("hint_nest", "obj_nest", lw::Rect::of(130, 126, 150, 105)),
                        pic("hint_box", "birchbox", lw::Rect::of(290, 146, 110, 75)),
                        pic("hint_arrow", "arrow_pic", lw::Rect::of(420, 156, 90, 45)),
                        pic("hint_locker", "obj_locker", lw::Rect::of(556, 112, 66, 178)),
                        // What the note gives, in words, under the nest and the box.
                        words("hint_words", "The box holds the cabinet's signs",
                              lw::Rect::of(130, 232, 400, 27)),
                        // The slide board as the crate's card draws it, and what this row is for.
                        pic("hint_board", "card_board_slide", lw::Rect::of(160, 268, 160, 108)),
                        pic("hint_sun", "gp_sun", lw::Rect::of(390, 296, 50, 50)),
                        pic("hint_leaf", "gp_leaf", lw::Rect::of(450, 296, 50, 50)),
                        pic("hint_wave", "gp_wave", lw::Rect::of(510, 296, 50, 50)),
                        pic("hint_flame", "gp_flame", lw::Rect::of(570, 296, 50, 50)),
                        words("goal_words", "Goal of the crate's board",
                              lw::Rect::of(340, 348, 330, 27))}));
  s.push_back(zoom(29, {pic("cloth", "zoom_ball1", lw::Rect::of(0, 0, 800, 480)), globeBox()}));
  return s;
}

std::array<std::vector<int>, 3> backTables() {
  return {std::vector<int>{25, 16, 22, 21, 9, 5},         // the yard's hit1..hit6
          std::vector<int>{8, 13, 24, 15, 20, 7, 14, 3},   // the hall's hit7..hit14
          std::vector<int>{18, 17, 19, 12, 10, 6, 11, 23}};  // the tower's hit15..hit22
}

}  // namespace dunwhistle
