// Pogwarren's boards, animations and dial locks: the two slot boards, the tin (clue box), the twig
// bundle and the waxed twig of the zoom windows, the root gate (two use stages), the front door and
// the eight dial locks. Each row gives the puzzle's parameters; its art function places the
// pictures on their frames and poses them frame by frame while the puzzle plays.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "pictures.h"
#include "engine/decor.h"
#include "engine/puzzles.h"
#include "game.h"
#include "platform/stage.h"

namespace pogwarren {

namespace {

using namespace lw::engine;

// The highest a moving part of a puzzle may reach: just below the banner's band.
constexpr double kTopClear = lw::stage::kBannerBand.y + lw::stage::kBannerBand.h + 2;

// A picture of a puzzle. It takes presses like any part of the puzzle (a press on it does
// nothing), so that a finger or a test finds the puzzle where it is drawn.
Factory picture(std::string name, std::string file, lw::Rect box) {
  return [=]() -> std::shared_ptr<lw::DisplayObject> {
    return std::make_shared<lw::Art>(name, symbol(file), box);
  };
}

// An item's icon drawn as part of a puzzle's play (the torch held to the twine, the key in the
// gate): a picture, not the item itself, which has already left the bar.
Factory icon(std::string name, std::string item, lw::Point centre, double size) {
  return [=]() -> std::shared_ptr<lw::DisplayObject> {
    return still(name, "item/" + item + ".svg",
                 lw::Rect::of(centre.x - size / 2, centre.y - size / 2, size, size));
  };
}

// Moves a picture of the clip by (dx, dy) from where it was drawn and sets its opacity.
void pose(lw::Clip& c, std::string_view name, double dx, double dy, double alpha) {
  if (auto* o = c.childByName(name)) {
    o->setPosition(dx, dy);
    o->setAlpha(std::clamp(alpha, 0.0, 1.0));
  }
}

// --- Slot boards -----------------------------------------------------------------------------

// A board's pieces: where each hollow is (board units) and how the piece's icon maps onto it.
struct BoardLook {
  const char* board;
  double vbW, vbH, scale;
  lw::Point at;
  const char* stem;
  std::vector<lw::Rect> hollows;  // in board units
  lw::Rect iconPart;              // the part of the 100 x 100 icon that fills a hollow
};

PuzzleArt boardArt(const SlotBoardSpec& spec, const BoardLook& look) {
  const int last = spec.frames.end;
  const double w = look.vbW * look.scale, h = look.vbH * look.scale;
  PuzzleArt art;
  art.at = look.at;
  art.build = [=](lw::Clip& c) {
    c.place(1, last, picture("hollow", "part/cavity.svg",
                             lw::Rect::of(w * 0.22, h * 0.2, w * 0.56, h * 0.6)));
    c.place(1, last - 1, picture("front", look.board, lw::Rect::of(0, 0, w, h)));
    for (std::size_t i = 0; i < look.hollows.size(); ++i) {
      const lw::Rect hb = look.hollows[i];
      const double sx = hb.w / look.iconPart.w, sy = hb.h / look.iconPart.h;
      const lw::Rect box = lw::Rect::of((hb.x - look.iconPart.x * sx) * look.scale,
                                        (hb.y - look.iconPart.y * sy) * look.scale,
                                        100 * sx * look.scale, 100 * sy * look.scale);
      const std::string piece = look.stem + std::to_string(i + 1);
      c.place(1, last - 1, picture(piece + "_slot", "board/" + piece + "_slot.svg", box));
      // The piece as it sits in its hollow: a tile's face flush with the board, without the
      // shadow and shine of the loose tile the bar shows.
      c.place(1, last - 1, picture(piece, "board/" + piece + "_set.svg", box));
    }
    c.place(last, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return makeItem(spec.reward, {w / 2, h / 2}, 120);
    });
  };
  // The filled board lifts away like a lid, as far as the banner's band leaves room for.
  const double lift = std::clamp(look.at.y - kTopClear, 0.0, h * 0.35);
  art.onFrame = [=](lw::Clip& c, int f) {
    if (f < 2 || f >= last) return;
    const double p = progress(f, 2, last - 1);
    for (auto& k : c.children()) {
      if (k->name() == "hollow") continue;
      k->setY(-p * lift);
      k->setAlpha(1 - p);
    }
  };
  return art;
}

// --- The front door --------------------------------------------------------------------------

PuzzleArt doorArt() {
  constexpr int last = 111;
  constexpr double size = 340;
  constexpr double leafLeft = 20, leafSize = 300;
  // The ring's place on the door's plate, in the door's units.
  constexpr lw::Point ringAt{274, 190};
  PuzzleArt art;
  art.at = {230, 44};
  art.build = [=](lw::Clip& c) {
    c.place(1, last, picture("meadow", "part/meadow.svg", lw::Rect::of(0, 0, size, size)));
    // The shut leaf answers a tap with a rattle and the "nothing" sound: it is locked, and the
    // empty ring's hollow on its plate says what it wants.
    c.place(1, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto leaf = std::make_shared<lw::Art>("leaf", symbol("part/door_leaf.svg"),
                                            lw::Rect::of(leafLeft, leafLeft, leafSize, leafSize));
      answerNothing(*leaf);
      return leaf;
    });
    c.place(2, last, icon("ring", "ring1", ringAt, 56));
    // The frame lets presses through to the leaf inside it.
    c.place(1, last, [=] { return still("frame", "part/door_frame.svg", lw::Rect::of(0, 0, size, size)); });
  };
  // The ring is hung, knocks three times, and the door swings open on its left hinge.
  art.onFrame = [=](lw::Clip& c, int f) {
    auto* leaf = c.childByName("leaf");
    auto* ring = c.childByName("ring");
    if (!leaf) return;
    const double open = progress(f, 30, 100);
    const double s = 1 - 0.94 * open;
    leaf->setScaleX(s);
    leaf->setX(leafLeft * (1 - s));
    if (ring) {
      const double knock = f >= 12 && f < 30 ? 6 * std::abs(std::sin((f - 12) * std::numbers::pi / 6)) : 0;
      ring->setAlpha(progress(f, 2, 12));
      ring->setScaleX(s);
      ring->setX(leafLeft + (ringAt.x - leafLeft) * s - ringAt.x * s);
      ring->setY(knock);
    }
  };
  return art;
}

// --- The twig bundle (board1) and the waxed twig (board2) --------------------------------------

// Where the bundle's freed twig lies in its window, and where the burnt twine's ash falls.
constexpr lw::Rect kFreedTwig{300, 135, 200, 200, false};
constexpr lw::Rect kBundleAsh{340, 300, 120, 60, false};
// Where the bundle's outer twigs lie once it has fallen apart, clear of the freed twig.
constexpr lw::Rect kLooseTwigA{50, 160, 250, 180, false};
constexpr lw::Rect kLooseTwigC{510, 170, 200, 180, false};
// Where the crank comes to rest once it has slid out of the waxed twig: the item lies there, a
// hand's width clear of the twig's mouth, so that it reads as a part of its own to take.
constexpr lw::Point kCrankFrom{600, 240};
constexpr lw::Point kCrankAt{700, 250};
// The crank's shadow on the table and the sparks on it, once it lies free.
constexpr lw::Rect kCrankGlint{610, 150, 190, 200, false};
constexpr double kCrankSize = 130;

// The knot and the rope's ends under it are where the flame goes: a tap on either is heard, the
// knot shakes and the flame's outline under it flickers, pointing at what to bring; no "nothing"
// caption stands over the place the torch is used.
void answerFlameWanted(lw::DisplayObject& obj) {
  obj.setInputEnabled(true);
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  obj.on(lw::EventType::Press, kNothingHandler, [weak](const lw::Event&) {
    auto o = weak.lock();
    auto* bundle = o ? dynamic_cast<lw::Clip*>(o->parent()) : nullptr;
    if (!bundle) return;
    for (const char* name : {"twine", "hint"})
      if (auto* part = bundle->childByName(name); part && part->visible()) wiggle(*part);
    lw::Runtime& rt = lw::runtime();
    rt.withScope(o->scope(), [&] { rt.audio().play(kNothingSound); });
  });
}

PuzzleArt bundleArt() {
  constexpr int last = 99;
  PuzzleArt art;
  art.build = [=](lw::Clip& c) {
    c.place(1, last - 1, picture("twig_a", "part/twig_a.svg", lw::Rect::of(100, 150, 600, 60)));
    c.place(1, last - 1, picture("twig_b", "part/twig_b.svg", lw::Rect::of(100, 205, 600, 60)));
    c.place(1, last - 1, picture("twig_c", "part/twig_c.svg", lw::Rect::of(100, 260, 600, 60)));
    // The pitch-sealed knot will not come undone by hand: a tap on it points at the flame.
    c.place(1, 70, [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto twine = std::make_shared<lw::Art>("twine", symbol("part/twine.svg"), lw::Rect::of(330, 135, 120, 200));
      answerFlameWanted(*twine);
      return twine;
    });
    // Until the torch is brought, a flame's outline glowing between the rope's singed ends under
    // the knot says what burns it; it answers a tap as the knot does.
    c.place(1, 1, [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto hint = std::make_shared<lw::Art>("hint", symbol("part/flame_hint.svg"), lw::Rect::of(352, 268, 75, 100));
      answerFlameWanted(*hint);
      return hint;
    });
    c.place(2, 60, icon("torch", "tor1", {390, 330}, 110));
    c.place(2, 70, picture("flame", "part/flame.svg", lw::Rect::of(350, 170, 80, 100)));
    // What the twine leaves: its singed ends and ash, from the burning on and in the bundle's
    // end state, so that the window shows what happened to it.
    c.place(50, last, picture("ash", "part/ash.svg", kBundleAsh));
    // The outer twigs, no longer bound, lie askew either side of the freed twig.
    c.place(60, last, picture("loose_a", "part/twig_loose_a.svg", kLooseTwigA));
    c.place(60, last, picture("loose_c", "part/twig_loose_c.svg", kLooseTwigC));
    // The middle twig rolls free as the freed twig the player takes: its picture comes in over
    // the twig while the twig goes, and the item itself takes its place on the last frame.
    c.place(80, last - 1, picture("freed", "item/stick2.svg", kFreedTwig));
    // Once it has risen it catches the light, as a thing to take does, and keeps it while it lies.
    c.place(88, last, picture("glint", "part/twig_glint.svg", kFreedTwig));
    c.place(last, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return makeItem("stick2", kFreedTwig.center(), kFreedTwig.w);
    });
  };
  // The torch is held to the twine, the twine burns through to ash and the bundle falls apart,
  // leaving its middle twig, the one with the wax plug; no frame shows an empty table.
  art.onFrame = [=](lw::Clip& c, int f) {
    pose(c, "torch", 0, 80 * (1 - progress(f, 2, 20)), progress(f, 2, 12) * (1 - progress(f, 50, 60)));
    pose(c, "flame", 0, 0, progress(f, 15, 40) * (1 - progress(f, 55, 70)));
    pose(c, "twine", 0, 0, 1 - progress(f, 40, 70));
    pose(c, "ash", 0, 0, progress(f, 50, 70));
    const double apart = progress(f, 60, 95);
    pose(c, "twig_a", 0, -90 * apart, 1 - apart);
    pose(c, "twig_c", 0, 90 * apart, 1 - apart);
    pose(c, "loose_a", 0, 0, apart);
    pose(c, "loose_c", 0, 0, apart);
    pose(c, "twig_b", 0, 0, 1 - progress(f, 82, 94));
    pose(c, "freed", 0, 0, progress(f, 80, 90));
    pose(c, "glint", 0, 0, progress(f, 88, 96));
  };
  return art;
}

PuzzleArt waxArt() {
  constexpr int last = 25;
  PuzzleArt art;
  art.build = [=](lw::Clip& c) {
    // The twig itself holds nothing more than its crank: a tap on it is heard and changes nothing.
    c.place(1, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto twig = std::make_shared<lw::Art>("twig", symbol("part/waxed_twig.svg"), lw::Rect::of(60, 170, 640, 120));
      answerNothing(*twig);
      return twig;
    });
    c.place(20, last, picture("crank_glint", "part/crank_glint.svg", kCrankGlint));
    c.place(12, last - 1, icon("crank", "stick3", kCrankFrom, kCrankSize));
    c.place(1, 14, picture("wax", "part/wax.svg", lw::Rect::of(550, 180, 100, 100)));
    c.place(6, 20, picture("drip", "part/drip.svg", lw::Rect::of(580, 270, 40, 60)));
    // Until the lamp is brought, a flame's faint outline under the plug says what melts it.
    c.place(1, 1, picture("hint", "part/flame_hint.svg", lw::Rect::of(570, 270, 60, 80)));
    c.place(2, last - 2, icon("lamp", "tor2", {600, 350}, 110));
    c.place(last, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return makeItem("stick3", kCrankAt, kCrankSize);
    });
  };
  // The lamp warms the plug, the wax drips away and the crank slides out of the hollow twig.
  art.onFrame = [=](lw::Clip& c, int f) {
    pose(c, "lamp", 0, 40 * (1 - progress(f, 2, 8)), progress(f, 2, 6) * (1 - progress(f, 20, 23)));
    if (auto* wax = c.childByName("wax")) {
      const double melt = progress(f, 4, 14);
      wax->setScale(1 - 0.8 * melt);
      wax->setPosition(600 * 0.8 * melt, 230 * 0.8 * melt);
    }
    pose(c, "drip", 0, 60 * progress(f, 6, 20), 1 - progress(f, 16, 20));
    // It slides to where the item then lies, so the crank to take is the one that slid out.
    pose(c, "crank_glint", 0, 0, progress(f, 20, 25));
    pose(c, "crank", (kCrankAt.x - kCrankFrom.x) * progress(f, 12, 23), (kCrankAt.y - kCrankFrom.y) * progress(f, 12, 23),
         progress(f, 12, 15));
  };
  return art;
}

// --- The root gate (anim4) ---------------------------------------------------------------------

PuzzleArt gateArt() {
  constexpr int last = 63;
  PuzzleArt art;
  art.at = {230, 44};
  art.build = [=](lw::Clip& c) {
    c.place(1, last, picture("wall", "part/gate_back.svg", lw::Rect::of(0, 0, 340, 340)));
    c.place(1, last, picture("pips", "clue/gate_pips.svg", lw::Rect::of(50, 40, 240, 130)));
    c.place(1, last - 1, picture("slab", "part/gate_slab.svg", lw::Rect::of(50, 40, 240, 130)));
    c.place(45, last, picture("crank_a", "part/crank_a.svg", lw::Rect::of(140, 170, 120, 120)));
    c.place(45, last - 1, picture("crank_b", "part/crank_b.svg", lw::Rect::of(80, 210, 120, 120)));
    c.place(1, 43, picture("gate_left", "part/gate_left.svg", lw::Rect::of(0, 0, 170, 340)));
    c.place(1, 43, picture("gate_right", "part/gate_right.svg", lw::Rect::of(170, 0, 170, 340)));
    c.place(1, 43, picture("plate", "part/gate_plate.svg", lw::Rect::of(130, 130, 80, 80)));
    c.place(2, 43, icon("key", "key1", {0, 0}, 70));
  };
  // Stage one: the key turns in the plate, the lock falls open off the roots with the key in it,
  // and only then are the roots pulled apart, sagging as they go. Stage two: the crank turns in
  // its socket and the slab over the carving rises away.
  art.onFrame = [=](lw::Clip& c, int f) {
    const double drop = progress(f, 18, 28);
    const double fall = 90 * drop * drop;
    if (auto* key = c.childByName("key")) {
      const double turn = progress(f, 8, 16);
      key->setPosition(170, 170 + fall);
      key->setScaleX(std::cos(turn * std::numbers::pi));
      key->setAlpha(progress(f, 2, 7) * (1 - drop));
    }
    pose(c, "plate", 0, fall, 1 - drop);
    const double part = progress(f, 27, 43);
    pose(c, "gate_left", -150 * part, 30 * part * part, 1 - part);
    pose(c, "gate_right", 150 * part, 30 * part * part, 1 - part);
    if (f >= 45) {
      const bool a = f == last || ((f - 45) / 3) % 2 == 0;
      if (auto* ca = c.childByName("crank_a")) ca->setVisible(a);
      if (auto* cb = c.childByName("crank_b")) cb->setVisible(!a);
      // The slab rises off the carving, staying below the banner's band.
      pose(c, "slab", 0, -(44 + 40 - kTopClear) * progress(f, 48, 62), 1 - progress(f, 50, 62));
    }
  };
  return art;
}

// --- The tin (the clue box) ------------------------------------------------------------------

PuzzleArt tinArt() {
  // The tin is drawn 200 px wide; its pictures are laid out for 230.
  constexpr double k = 200.0 / 230;
  const auto box = [](double x, double y, double w, double h) {
    return lw::Rect::of(x * k, y * k, w * k, h * k);
  };
  PuzzleArt art;
  art.at = {22, 110};
  art.build = [=](lw::Clip& c) {
    // Frame 1: the closed tin is the box the player clicks.
    c.place(1, 1, [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto tin = std::make_shared<lw::Container>("box1");
      tin->addChild(std::make_shared<lw::Art>("body", symbol("part/tin_body.svg"), box(0, 175, 230, 115)));
      tin->addChild(std::make_shared<lw::Art>("lid", symbol("part/tin_lid_closed.svg"),
                                              box(0, 147, 230, 57.5)));
      return tin;
    });
    c.place(2, 4, picture("body", "part/tin_body.svg", box(0, 175, 230, 115)));
    c.place(2, 3, picture("lid", "part/tin_lid_closed.svg", box(0, 147, 230, 57.5)));
    // Open, the lid stands up full size between the clock and the bar, so that its symbols read
    // at a glance beside the chest's dials.
    c.place(4, 4, picture("lid_open", "clue/tin_lid.svg", lw::Rect::of(-18, -6, 240, 180)));
  };
  art.onFrame = [](lw::Clip& c, int f) {
    if (f == 2) pose(c, "lid", 0, -40, 1);
    if (f == 3) pose(c, "lid", 0, -90, 0.6);
  };
  return art;
}

}  // namespace

// Where the slot boards stand in their close-ups: between home and the bar, clear of both.
constexpr double kBoardScale = 1.35;
constexpr lw::Point kBoardAt{200, 102};

Factory slotBoard(int k) {
  if (k == 1) {
    // anim1 in "p9": four tiles rect1..rect4, counted in hittedNum1; gives num1
    SlotBoardSpec spec{.scene = "p9", .name = "anim1", .stem = "rect", .pieces = 4,
                       .counter = "hittedNum1", .completion = Completion::PlayFrom2,
                       .reward = "num1", .frames = lastFrame(17)};
    std::vector<lw::Rect> hollows;
    for (int i = 0; i < 4; ++i) hollows.push_back(lw::Rect::of(40 + (i % 2) * 130, 40 + (i / 2) * 78, 110, 66));
    BoardLook look{"part/tileboard_front.svg", 320, 220, kBoardScale, kBoardAt, "rect", hollows,
                   lw::Rect::of(14, 24, 72, 52)};
    return puzzleFactory<SlotBoard>(spec, boardArt(spec, look));
  }
  // anim2 in "p14": four pebbles round1..round4, counted in hittedNum2; gives num2
  SlotBoardSpec spec{.scene = "p14", .name = "anim2", .stem = "round", .pieces = 4,
                     .counter = "hittedNum2", .completion = Completion::PlayFrom2,
                     .reward = "num2", .frames = lastFrame(16)};
  std::vector<lw::Rect> hollows;
  for (int i = 0; i < 4; ++i) hollows.push_back(lw::Rect::of(64 + (i % 2) * 120, 38 + (i / 2) * 80, 72, 64));
  BoardLook look{"part/pebbleboard_front.svg", 320, 220, kBoardScale, kBoardAt, "round", hollows,
                 lw::Rect::of(14, 18, 72, 68)};
  return puzzleFactory<SlotBoard>(spec, boardArt(spec, look));
}

Factory twigBundle() {
  // board1 in "p33": tor1 burns the twine; gives stick2
  UseAnimationSpec spec{.scene = "p33", .name = "board1", .hostDepth = 1, .trigger = "tor1Hitted",
                        .end = reward("stick2"), .frames = lastFrame(99)};
  return puzzleFactory<UseAnimation>(spec, bundleArt());
}

Factory waxedTwig() {
  // board2 in "p34": tor2 melts the wax; gives stick3
  UseAnimationSpec spec{.scene = "p34", .name = "board2", .hostDepth = 1, .trigger = "tor2Hitted",
                        .end = reward("stick3"), .frames = lastFrame(25)};
  return puzzleFactory<UseAnimation>(spec, waxArt());
}

Factory frontDoor() {
  // anim5 in "p30": ring1 on the door; the game ends 500 ms after its last frame
  UseAnimationSpec spec{.scene = "p30", .name = "anim5", .hostDepth = 1, .trigger = "ring1Hitted",
                        .end = gameEnd(500), .frames = lastFrame(111)};
  return puzzleFactory<UseAnimation>(spec, doorArt());
}

Factory rootGate() {
  // anim4 in "p28": key1 at frame 1 (plays 2..43, waits at 44), then stick3 at frame 44 (plays
  // 45..62); frame 63 sets clueseen8
  StagedAnimationSpec spec{.scene = "p28", .name = "anim4", .hostDepth = 1,
                           .stages = {useStage(1, "key1Hitted", 2, 43),
                                      useStage(44, "stick3Hitted", 45, 62)},
                           .endFrame = 63, .end = clueFlag("clueseen8")};
  return puzzleFactory<StagedAnimation>(spec, gateArt());
}

Factory clueBox() {
  // the tin in "p27": box1, tf1; frame 4 ("end") sets clueseen2
  ClueBoxSpec spec{.scene = "p27", .name = "tin", .box = "box1", .tf = "tf1",
                   .clue = "clueseen2", .endFrame = 4};
  return puzzleFactory<ClueBox>(spec, tinArt());
}

}  // namespace pogwarren

// The eight dial locks. Each stands alone in a close-up of its own, drawn as a box whose dials
// show one set of symbols; the clue that its clue flag stands for spells its combination in the
// same symbols, left to right as the dials stand:
//
//   lock  scene  box          dials            clue (scene: what it shows)
//   1     p17    strongbox    3 digits         p15: the sampler stitched 9 8 4
//   2     p27    chest        24 shapes        the tin in p27 (rows 1-2) and paper1 (rows 3-4)
//   3     p16    moon box     3 moons          p18: the window's moons, crescent, half, gibbous
//   4     p25    cupboard     4 pictures       p20: the number board's panel, once it is complete
//   5     p21    ear box      8 rabbits        p22: the portrait of eight rabbits, ears up or down
//   6     p23    tin box      4 digits         p24: the jars' labels 3 8 6 7
//   7     p19    weather box  3 weathers       p26: the almanac's sun, cloud, rain
//   8     p29    pip box      3 pip dials      p28: the pips under the root gate's slab, 3 8 5
//
// Opening: the box's front and its dials lift and fade, showing the hollow with the reward.

namespace pogwarren {

namespace {

using lw::engine::DialLock;
using lw::engine::DialLockSpec;
using lw::engine::lastFrame;
using lw::engine::PuzzleArt;
using lw::engine::reward;

// How a lock looks: its box (an SVG with a viewBox of vbW x vbH) drawn `scale` times, with its
// top-left corner at `at`; the dials' symbol set and frame count; the dials' centres and
// diameter in the box's own units.
struct LockLook {
  const char* box;
  const char* opened;  // the box open, its hollow showing: the room shows the same picture
  double vbW, vbH;
  double scale;
  lw::Point at;
  const char* symbols;
  int frames;
  std::vector<lw::Point> dials;
  double dialDiameter;
  // Where the opened box offers its reward, in fractions of its height: the middle of its
  // hollow, above the sill its dials have dropped to (make_art.py's REWARD_SPOTS).
  double rewardCy, rewardSize;
  // A lid above the box (the chest's), drawn over the strip of lidHeight above it, shut and then
  // raised; none when empty. It only fades while the front lifts, so that it stays below the band.
  const char* lid = "";
  const char* lidOpen = "";
  double lidHeight = 0;
};

struct LockRow {
  DialLockSpec spec;
  LockLook look;
};

std::vector<lw::Point> row(double x0, double dx, double y, int n) {
  std::vector<lw::Point> v;
  for (int i = 0; i < n; ++i) v.push_back({x0 + dx * i, y});
  return v;
}

std::vector<lw::Point> chestGrid() {
  std::vector<lw::Point> v;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) v.push_back({89.0 + 70 * c, 61.0 + 70 * r});
  return v;
}

// The table is built when the game's configuration is (once per load), so that the module keeps
// no state of its own outside its root clip.
std::vector<LockRow> locks() {
  return {
      // gives paper1; needs clueseen1 (the sampler in p15)
      {{.scene = "p17", .name = "lock1", .dials = 3, .targets = {9, 8, 4}, .clues = {"clueseen1"},
        .openFlag = "coloropen1", .removes = "", .end = reward("paper1"), .frames = lastFrame(16)},
       {"obj/strongbox.svg", "obj/strongbox_open.svg", 260, 190, 1.7, {179, 58}, "digit", 9, row(70, 60, 95, 3), 48, 0.342, 0.371}},
      // gives num3 and takes paper1 out of the bar; needs clueseen2 (the tin beside it)
      {{.scene = "p27", .name = "lock2", .dials = 24,
        .targets = {3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2, 2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3},
        .clues = {"clueseen2"}, .openFlag = "coloropen2", .removes = "paper1",
        .end = reward("num3"), .frames = lastFrame(17)},
       {"part/chest_front.svg", "part/chest_front_open.svg", 520, 340, 0.82, {272, 94}, "shape", 4, chestGrid(), 58, 0.294, 0.405,
        "part/chest_lid.svg", "part/chest_lid_open.svg", 50}},
      // gives num4; needs clueseen3 (the moon window in p18)
      {{.scene = "p16", .name = "lock3", .dials = 3, .targets = {1, 2, 3}, .clues = {"clueseen3"},
        .openFlag = "coloropen3", .removes = "", .end = reward("num4"), .frames = lastFrame(15)},
       {"obj/moonbox.svg", "obj/moonbox_open.svg", 260, 190, 1.7, {179, 58}, "moon", 4, row(66, 64, 100, 3), 48, 0.382, 0.349}},
      // gives key1; needs clueseen4 (the finished number board in p20)
      {{.scene = "p25", .name = "lock4", .dials = 4, .targets = {3, 4, 1, 2}, .clues = {"clueseen4"},
        .openFlag = "coloropen4", .removes = "", .end = reward("key1"), .frames = lastFrame(14)},
       {"obj/cupboard.svg", "obj/cupboard_open.svg", 240, 300, 1.15, {262, 42}, "picture", 4, row(52, 45, 150, 4), 42, 0.327, 0.413}},
      // gives stick1; needs clueseen5 (the portrait in p22)
      {{.scene = "p21", .name = "lock5", .dials = 8, .targets = {1, 2, 2, 1, 2, 1, 1, 2},
        .clues = {"clueseen5"}, .openFlag = "coloropen5", .removes = "", .end = reward("stick1"),
        .frames = lastFrame(15)},
       {"obj/earbox.svg", "obj/earbox_open.svg", 400, 180, 1.7, {56, 80}, "ears", 2, row(46, 44, 95, 8), 40, 0.386, 0.339}},
      // gives tor1; needs clueseen6 (the jars in p24)
      {{.scene = "p23", .name = "lock6", .dials = 4, .targets = {3, 8, 6, 7}, .clues = {"clueseen6"},
        .openFlag = "coloropen6", .removes = "", .end = reward("tor1"), .frames = lastFrame(16)},
       {"obj/spicebox.svg", "obj/spicebox_open.svg", 280, 180, 1.7, {190, 60}, "digit", 9, row(60, 54, 95, 4), 44, 0.381, 0.349}},
      // gives tor2; needs clueseen7 (the almanac in p26)
      {{.scene = "p19", .name = "lock7", .dials = 3, .targets = {1, 2, 3}, .clues = {"clueseen7"},
        .openFlag = "coloropen7", .removes = "", .end = reward("tor2"), .frames = lastFrame(14)},
       {"obj/weatherbox.svg", "obj/weatherbox_open.svg", 260, 190, 1.7, {179, 58}, "weather", 4, row(66, 64, 105, 3), 48, 0.418, 0.321}},
      // gives ring1; needs clueseen8 (the end of the root gate in p28)
      {{.scene = "p29", .name = "lock8", .dials = 3, .targets = {3, 8, 5}, .clues = {"clueseen8"},
        .openFlag = "coloropen8", .removes = "", .end = reward("ring1"), .frames = lastFrame(15)},
       {"obj/pipbox.svg", "obj/pipbox_open.svg", 280, 190, 1.7, {190, 50}, "pips", 9, row(70, 70, 100, 3), 52, 0.382, 0.349}},
  };
}

PuzzleArt lockArt(const LockRow& r) {
  const LockLook look = r.look;
  const int last = r.spec.frames.end;
  const int dials = r.spec.dials;
  const std::string item = r.spec.end.name;
  const double w = look.vbW * look.scale, h = look.vbH * look.scale;
  PuzzleArt art;
  art.at = look.at;
  art.build = [=](lw::Clip& c) {
    c.place(1, last, [=] { return still("hollow", look.opened, lw::Rect::of(0, 0, w, h)); });
    if (*look.lid) {
      const lw::Rect strip = lw::Rect::of(0, -look.lidHeight + 2, w, look.lidHeight);
      // The shut lid gives way to the raised one while the front lifts, so that some lid stands
      // over the box on every frame of the opening.
      c.place(1, last - 1, [=] { return still("lid", look.lid, strip); });
      c.place(2, last, [=] { return still("lid_open", look.lidOpen, strip); });
    }
    c.place(1, last - 1, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return std::make_shared<lw::Art>("front", symbol(look.box), lw::Rect::of(0, 0, w, h));
    });
    for (int i = 0; i < dials; ++i) {
      c.place(1, last - 1, [=]() -> std::shared_ptr<lw::DisplayObject> {
        const lw::Point p = look.dials[std::size_t(i)];
        auto d = makeDial("d" + std::to_string(i + 1), look.symbols, look.frames,
                          {p.x * look.scale, p.y * look.scale}, look.dialDiameter * look.scale);
        d->set("baseY", d->y());
        return d;
      });
    }
    c.place(last, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return makeItem(item, {w / 2, h * look.rewardCy}, std::min(130.0, h * look.rewardSize));
    });
  };
  // The front and the dials lift and fade while the lock opens, never up into the banner's band.
  const double lift = std::clamp(look.at.y - kTopClear, 0.0, h * 0.3);
  art.onFrame = [=](lw::Clip& c, int f) {
    if (f < 2 || f >= last) return;
    const double p = progress(f, 2, last - 1);
    for (auto& k : c.children()) {
      if (k->name() == "hollow") continue;
      if (k->name() == "lid_open") {
        k->setAlpha(p);
        continue;
      }
      if (k->name() != "lid") k->setY(k->get("baseY") - p * lift);
      k->setAlpha(1 - p);
    }
  };
  return art;
}

}  // namespace

Factory dialLock(int k) {
  const LockRow r = locks().at(std::size_t(k - 1));
  return lw::engine::puzzleFactory<DialLock>(r.spec, lockArt(r));
}

}  // namespace pogwarren
