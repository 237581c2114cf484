#include "dunwhistle.h"

#include "art.h"
#include "platform/module.h"
#include "puzzles_dunwhistle.h"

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

VarSpec varSpec() {
  VarSpec v;
  v.flags("rect", 1, 4, "Taken").flags("round", 1, 3, "Taken");
  v.flags({"axe1", "ball1", "cap1", "cap2", "key1", "paper1", "paper2"}, "Taken");
  v.flags("rect", 1, 4, "Hitted").flags("round", 1, 3, "Hitted");
  v.flags({"axe1", "cap1", "cap2", "key1", "star1", "star3"}, "Hitted");
  v.counters("hittedNum", 1, 2);
  v.flags("clueseen", 1, 9).flags("coloropen", 1, 9).flags("tf", 1, 3);
  return v;
}

HandTables handTables() {
  HandTables t;
  // Use rules, in the order the scenes are tested.
  t.useRules = {
      singleUse("p17", "axe1", "anim2"),          // the axe cuts the hatch's ropes
      singleUse("p25", "key1", "anim3.boy1"),     // the key opens the gate: the end
      secondUse("p29", "cap1", "board2", 8, {}),  // the first cap, once the clasp is off
      secondUse("p29", "cap2", "board2", 18, {"cap1Hitted"}),  // the second cap, after the first
      countedPiece("p9", family("rect", 4), "anim1", "hittedNum1", Completion::PlayFrom2),
      countedPiece("p22", family("round", 3), "round_mc", "hittedNum2", Completion::PlayFrom2),
  };
  // Zoom items: pressed outside the windows, each opens its window in the standard form.
  t.zoomItems = {
      {{"paper1"}, ZoomForm::Standard, "p27", {}},
      {{"paper2"}, ZoomForm::Standard, "p28", {}},
      {{"ball1"}, ZoomForm::Standard, "p29", {}},
  };
  // Close cases: the standard one for every window.
  t.closeCases = {{"p27", {}}, {"p28", {}}, {"p29", {}}};
  return t;
}

const char* kInstructions =
    "The wind has locked you inside the hill fort of Dunwhistle. Tap things in the yard, the "
    "hall and the signal tower to look closer; tap an item to pick it up, then drag it from the "
    "bar onto where it belongs. Some items open when you tap them in the bar. Every lock's "
    "code is shown somewhere in the fort, beside a picture of what it opens.";

const char* kWalkthrough =
    "THE YARD (start): the gate, the weapon chest, the standing stone, the hay cart, the tile "
    "board "
    "and the rain barrel. The door at the back of the hall leads up to the signal tower.\n"
    "1. Collect the four tiles: the red sun tile on the rain barrel (yard), the green leaf tile in "
    "the basket (tower), the blue wave tile under the loom (hall) and the gold star tile on the "
    "pot "
    "shelf (hall). Drag all four onto the tile board in the yard: it opens and gives the first "
    "note.\n"
    "2. Collect the three round stones: the blue spiral stone in the crows' nest (tower), the "
    "amber "
    "stone in the hearth (hall) and the white eye stone on the hay cart (yard). Drag them onto the "
    "standing stone in the yard: it splits and gives the second note.\n"
    "3. Look at the signal table in the tower. The tapestry shows the signal mast's nine "
    "pennants: the first three raised, the other six lowered. At the signal mast, tap the first "
    "three toggles once each so that their flags fly up. The mast opens and shows the cupboard's "
    "numbers.\n"
    "4. The cupboard (hall): 2 3 8 7 5. Tap each dial until it shows its number; dials go round "
    "again after their last symbol. Inside: the carved trunk's shapes.\n"
    "5. The carved trunk (hall): green triangle, gold star, red circle, blue square. Inside: the "
    "wind-rose box's arrows.\n"
    "6. The wind-rose box (hall): arrow down, arrow left, arrow right. Inside: the weapon "
    "chest's sky signs.\n"
    "7. The weapon chest (yard): sun, moon, cloud, moon. Inside lies the axe: take it.\n"
    "8. Drag the axe onto the roped crate in the tower: the ropes part and the hatch shows the "
    "brazier's tally marks: 2, 4, 1, 3 strokes.\n"
    "9. The beacon brazier (tower): two strokes, four strokes, one stroke, three strokes. Inside "
    "lies the first brass cap: take it.\n"
    "10. Tap the clay pot by the hearth (hall): its lid comes off and shows the sea chest's "
    "numbers. The sea chest (tower): 8 4 3 4. Inside lies the bronze wind globe: take it (the "
    "first note is used up).\n"
    "11. Tap the birch box in the crows' nest (tower): it shows the horn locker's signs. The horn "
    "locker (tower): sun, moon, lightning, cloud. Inside lies the second, copper cap: take it (the "
    "second note is used up).\n"
    "12. Tap the wind globe in the bar to look at it closely. Tap the brass clasp over its vents "
    "to "
    "slide it off, drag the brass cap onto the globe, then the copper cap. The globe sings and "
    "opens: it shows the strongbox's shapes. Close the globe with the cross.\n"
    "13. The strongbox (hall): green triangle, blue square, red circle, red circle, blue square, "
    "green triangle. Inside lies the iron key: take it.\n"
    "14. Drag the iron key onto the lock of the great gate in the yard. The gate opens: you are "
    "free.\n"
    "EXTRA: the stone boards of the tower. On the signal table, each stone must show the sign of "
    "its small badge; a stone takes the sign of the ground it steps onto, and the stone on the "
    "crossing in the middle may trade places with a lit neighbour (tap it, then the neighbour). "
    "Solved, the board gives the blue wave tile. On the board beside the roped crate (after the "
    "hatch is open), tap a stone to slide it into the empty place; bring every stone onto ground "
    "of its badge's sign with the middle left empty, and it gives the green leaf tile.";

}  // namespace

GameConfig makeConfig() {
  GameConfig c;
  c.title = "Dunwhistle";
  c.instructions = kInstructions;
  c.walkthrough = kWalkthrough;
  c.goverFrame = 35;
  c.roomArrows = {RoomArrows{false, true}, RoomArrows{true, false}, RoomArrows{true, false}};
  c.pauseRaisesPanel = false;
  c.visibleSlots = 6;
  c.gameEndDelayMs = 300;
  c.backTables = {std::vector<int>{25, 16, 22, 21, 9, 5},
                  std::vector<int>{8, 13, 24, 15, 20, 7, 14, 3},
                  std::vector<int>{18, 17, 19, 12, 10, 6, 11, 23}};
  c.scenes = scenes();
  c.var = varSpec();
  c.hand = handTables();
  c.steps = makeSteps();
  c.sound.root = 62;
  c.sound.scale = lw::synth::kDorian;
  c.sound.tempo = 76;
  c.sound.timbre = lw::synth::Timbre::Reed;
  c.theme.backdrop = 0x2a3a2e;
  c.theme.panel = 0x3b2c22;
  c.theme.panelEdge = 0xd6ab45;
  c.theme.button = 0xd6ab45;
  c.theme.buttonOver = 0xe8c060;
  c.theme.buttonDown = 0xa88428;
  c.theme.buttonText = 0x2a1c10;
  c.theme.text = 0xf6ecd0;
  c.theme.titleArt = asset("title");
  c.theme.instructionsArt = asset("instructions");
  c.theme.goverArt = asset("gover");
  c.theme.arrowLeft = asset("icon_left");
  c.theme.arrowRight = asset("icon_right");
  c.theme.arrowBack = asset("icon_back");
  c.theme.menuButton = asset("icon_menu");
  c.theme.soundOn = asset("icon_sound_on");
  c.theme.soundOff = asset("icon_sound_off");
  c.theme.pauseIcon = asset("icon_pause");
  c.theme.resumeIcon = asset("icon_resume");
  c.theme.bookIcon = asset("icon_book");
  c.theme.closeIcon = asset("icon_close");
  return c;
}

DunwhistleTimeline::DunwhistleTimeline() : GameTimeline(makeConfig()) {}

}  // namespace dunwhistle

LATCHWORK_MODULE(new dunwhistle::DunwhistleTimeline())
