// Kelpmoor's puzzle clips: seven dial locks, two slot boards, three use animations, the clue box
// and the two staged clips, each a row of the engine's kinds with the art of its opening.

#include <cmath>
#include <map>
#include <numbers>

#include "pictures.h"
#include "engine/decor.h"
#include "engine/puzzles.h"
#include "game.h"

namespace kelpmoor {

using namespace lw::engine;

namespace {

constexpr double kPi = std::numbers::pi;

// --- dial locks --------------------------------------------------------------------------------

// One lock: its row, the picture set its dials show (as many frames as the set has symbols, at
// least the highest target), and where it stands. Each lock is a case with a lid; the dials
// stand on the lid's plate, and opening lifts the lid off the reward.
struct LockRow {
  DialLockSpec spec;
  std::string_view look;  // lock_<look>_case.svg, lock_<look>_lid.svg
  std::string_view set;   // dial_<set><F>.svg
  int symbols;
};

constexpr double kLockX = 196, kLockY = 48;  // clear of home, the clock and the band
constexpr double kLockW = 520, kLockH = 300;
constexpr double kLidX = 30, kLidY = 30, kLidW = 460, kLidH = 240;
constexpr double kDialPitch = 76, kDialSize = 64;

// clang-format off
const LockRow kLocks[] = {
    // the bait box in "p6": four dice, clue on the dice crate ("p5")
    {{.scene = "p6",  .name = "lock_num1", .dials = 4, .targets = {4, 3, 2, 1},
      .clues = {"clueseen1"}, .openFlag = "coloropen1", .end = reward("num1"), .frames = lastFrame(16)},
     "num1", "dice", 6},
    // the strongbox in "p27": six shapes, first half on the slate ("p18"), second half in the tin
    {{.scene = "p27", .name = "lock_num4", .dials = 6, .targets = {1, 2, 3, 4, 5, 1},
      .clues = {"clueseen2", "clueseen3"}, .openFlag = "coloropen2", .removes = "paper1",
      .end = reward("num4"), .frames = lastFrame(15)},
     "num4", "shape", 6},
    // the barometer box in "p29": three weathers, clue on the weather board ("p24")
    {{.scene = "p29", .name = "lock_tor1", .dials = 3, .targets = {1, 3, 2},
      .clues = {"clueseen4"}, .openFlag = "coloropen4", .end = reward("tor1"), .frames = lastFrame(15)},
     "tor1", "wx", 6},
    // the tide clock in "p25": four moons, clue in the lit lamp niche ("p26")
    {{.scene = "p25", .name = "lock_ball1", .dials = 4, .targets = {1, 2, 3, 4},
      .clues = {"clueseen5"}, .openFlag = "coloropen5", .end = reward("ball1"), .frames = lastFrame(16)},
     "ball1", "moon", 8},
    // the tool locker in "p19": four digits, clue in the ball run's drawer ("p28")
    {{.scene = "p19", .name = "lock_hammer1", .dials = 4, .targets = {3, 8, 5, 7},
      .clues = {"clueseen6"}, .openFlag = "coloropen6", .end = reward("hammer1"), .frames = lastFrame(17)},
     "hammer1", "dig", 9},
    // the sea chest in "p31": four winds, clue on the chart behind the hatch ("p30")
    {{.scene = "p31", .name = "lock_ring1", .dials = 4, .targets = {3, 1, 4, 2},
      .clues = {"clueseen7"}, .openFlag = "coloropen7", .end = reward("ring1"), .frames = lastFrame(16)},
     "ring1", "arrow", 4},
    // the gull coffer in "p32": four sea pictures, clue under the board's panels ("p36")
    {{.scene = "p32", .name = "lock_key1", .dials = 4, .targets = {3, 1, 4, 2},
      .clues = {"clueseen8"}, .openFlag = "coloropen8", .removes = "board",
      .end = reward("key1"), .frames = lastFrame(14)},
     "key1", "sea", 6},
};
// clang-format on

// A part of a puzzle's art that holds nothing to press: an invisible area over it, answered as
// decor is. What the rules take goes by the item bar and the clip's bounds, not by this area, so
// it is placed under whatever is taken by a tap (placed first in its frames).
lw::Clip::Factory nothingAt(std::string name, std::string_view file, lw::Rect box) {
  return [name = std::move(name), file = std::string(file), box] {
    auto area = picture(name, file, box);
    area->setAlpha(0);
    area->setInputEnabled(true);
    lw::engine::answerNothing(*area);
    return area;
  };
}

PuzzleArt lockArt(const LockRow& row) {
  PuzzleArt art;
  art.at = {kLockX, kLockY};
  const int end = row.spec.frames.end;
  const int dials = row.spec.dials;
  const std::string look(row.look), set(row.set);
  const int symbols = row.symbols;
  const std::string rewardName = row.spec.end.name;
  art.build = [=](lw::Clip& c) {
    c.place(1, end, pictureAt("case", "lock_" + look + "_case", lw::Rect::of(0, 0, kLockW, kLockH)));
    c.place(end, end, [=] {
      auto item = makeItem(rewardName, 110);
      item->setPosition(kLockW / 2, kLockH / 2 + 15);
      return item;
    });
    c.place(1, end, [=] {
      auto lid = picture("lid", "lock_" + look + "_lid", lw::Rect::of(0, 0, kLidW, kLidH));
      lid->setPosition(kLidX, kLidY);
      return lid;
    });
    // the lid round its dials (its face, plate, marks and knob) holds nothing: pressed, it
    // answers as decor does; the dials over it take their own presses
    c.place(1, 1, nothingAt("lidface", "lock_" + look + "_lid", lw::Rect::of(kLidX, kLidY, kLidW, kLidH)));
    const double plate = dials * kDialPitch + 24;
    for (int i = 0; i < dials; ++i) {
      const double cx = kLidX + (kLidW - plate) / 2 + 12 + kDialPitch / 2 + i * kDialPitch;
      const double cy = kLidY + 132;
      c.place(1, 1, [=] {
        return makeDial(i + 1, set, symbols,
                        lw::Rect::of(cx - kDialSize / 2, cy - kDialSize / 2, kDialSize, kDialSize));
      });
    }
  };
  const int lock = row.spec.frames.lock, unlock = row.spec.frames.unlock;
  // The tide clock's moon dial stands on its case just above the lid: that lid swings down on a
  // bottom hinge, so it never passes over the dial; every other lid swings up on its top hinge.
  const bool bottomHinge = look == "ball1";
  art.onFrame = [=](lw::Clip& c, int frame) {
    // The lid swings open, and is gone but for its edge once the lock stands open.
    if (auto* lid = c.find("lid")) {
      const double t = progress(frame, lock - 1, unlock);
      const double s = 1 - 0.93 * t;
      lid->setScaleY(s);
      if (bottomHinge) lid->setY(kLidY + kLidH * (1 - s));
      lid->setVisible(t < 1);
    }
  };
  return art;
}

// --- slot boards -----------------------------------------------------------------------------

// The tile panel over the hearth ("p11"): four recesses for the tiles, and a cupboard whose two
// doors swing open on the number behind them.
PuzzleArt anim1Art() {
  PuzzleArt art;
  art.at = {196, 48};
  art.build = [](lw::Clip& c) {
    c.place(1, 15, pictureAt("panel", "anim1_panel", lw::Rect::of(0, 0, 520, 300)));
    // the cupboard, shut or open, answers a tap; the number in it is taken over this area
    c.place(1, 15, nothingAt("cupboard", "anim1_doorL", lw::Rect::of(140, 130, 240, 150)));
    c.place(15, 15, itemAt("num2", 260, 205, 100));
    for (int n = 1; n <= 4; ++n) {
      const double cx = 74 + (n - 1) * 124;
      c.place(1, 15, [n, cx] {
        auto piece = picture("rect" + std::to_string(n), "item_rect" + std::to_string(n),
                             lw::Rect::of(-50, -50, 100, 100));
        piece->setPosition(cx, 61);
        return piece;
      });
    }
    c.place(1, 15, [] {
      auto d = picture("doorL", "anim1_doorL", lw::Rect::of(0, 0, 120, 150));
      d->setPosition(140, 130);
      return d;
    });
    c.place(1, 15, [] {
      auto d = picture("doorR", "anim1_doorR", lw::Rect::of(0, 0, 120, 150));
      d->setPosition(260, 130);
      return d;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    // the doors swing back on their hinges and stay there, edge-on against the frame's sides
    const double t = progress(frame, 2, 14);
    const double s = 1 - 0.86 * t;
    if (auto* l = c.find("doorL")) l->setScaleX(s);
    if (auto* r = c.find("doorR")) {
      r->setScaleX(s);
      r->setX(380 - 120 * s);
    }
  };
  return art;
}

// The tide wheel ("p16"): four sockets for the sea-glass; full, the wheel rolls aside from the
// niche behind it.
constexpr double kWheelSockets[4][2] = {{84.95, 84.95}, {215.05, 84.95}, {215.05, 215.05}, {84.95, 215.05}};

PuzzleArt anim2Art() {
  PuzzleArt art;
  art.at = {250, 48};
  art.build = [](lw::Clip& c) {
    c.place(1, 15, pictureAt("niche", "anim2_niche", lw::Rect::of(0, 0, 300, 300)));
    c.place(15, 15, itemAt("num3", 136, 150, 96));  // left of the wheel at rest
    c.place(1, 15, pictureAt("wheel", "anim2_wheel", lw::Rect::of(0, 0, 300, 300)));
    for (int n = 1; n <= 4; ++n) {
      c.place(1, 15, [n] {
        auto piece = picture("round" + std::to_string(n), "item_round" + std::to_string(n),
                             lw::Rect::of(-42, -42, 84, 84));
        piece->setPosition(kWheelSockets[n - 1][0], kWheelSockets[n - 1][1]);
        return piece;
      });
    }
    // the wheel's hub holds nothing: pressed at rest, it answers as decor does
    c.place(1, 1, nothingAt("hub", "anim2_wheel", lw::Rect::of(110, 110, 80, 80)));
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    const double t = progress(frame, 2, 14);
    // rolls to the right, easing out as it comes to rest against the wall, clear of the number
    // behind it and of the menu button above
    const double dx = 186 * (1 - (1 - t) * (1 - t));
    if (auto* w = c.find("wheel")) w->setX(dx);
    for (int n = 1; n <= 4; ++n) {
      if (auto* p = c.find("round" + std::to_string(n))) p->setX(kWheelSockets[n - 1][0] + dx);
    }
  };
  return art;
}

// --- use animations ------------------------------------------------------------------------------

// The dark lamp ("p26"): lit by the torch, its light grows over the moons painted in the niche.
PuzzleArt anim3Art() {
  PuzzleArt art;
  art.at = {196, 48};
  art.build = [](lw::Clip& c) {
    c.place(1, 23, pictureAt("niche", "anim3_niche", lw::Rect::of(0, 0, 440, 320)));
    c.place(1, 23, pictureAt("veil", "anim3_veil", lw::Rect::of(0, 0, 440, 320)));
    c.place(1, 23, [] {
      auto g = picture("glow", "glow", lw::Rect::of(-200, -200, 400, 400));
      g->setPosition(220, 230);
      return g;
    });
    c.place(1, 23, pictureAt("lamp", "anim3_lamp", lw::Rect::of(150, 140, 140, 170)));
    // Unlit, the lamp holds nothing to take: pressed, it answers as decor does. The torch lights
    // it by the item bar, which the rules take by the clip's bounds, not by this area.
    c.place(1, 1, [] {
      auto dark = picture("darklamp", "anim3_lamp", lw::Rect::of(150, 140, 140, 170));
      dark->setAlpha(0);
      dark->setInputEnabled(true);
      lw::engine::answerNothing(*dark);
      return dark;
    });
    c.place(1, 23, [] {
      auto f = picture("flame", "anim3_flame", lw::Rect::of(-30, -80, 60, 80));
      f->setPosition(220, 252);
      return f;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    const double t = progress(frame, 2, 22);
    // unlit, the niche is wholly dark: its moons cannot be read before the lamp shows them
    if (auto* v = c.find("veil")) v->setAlpha(1 - t);
    if (auto* g = c.find("glow")) {
      g->setVisible(t > 0);
      g->setScale(0.3 + 0.7 * t);
      g->setAlpha(0.9 * t);
    }
    if (auto* f = c.find("flame")) {
      f->setVisible(t > 0);
      f->setScale(std::max(0.05, t));
    }
  };
  return art;
}

// The ball run ("p28"): the glass float rolls down three rails and strikes the bell, and the
// bell's stroke sends the drawer of numbers out of the machine.
constexpr double kRunScale = 0.7;
constexpr double kRunPath[][2] = {{52, 40},  {52, 60},  {418, 120}, {452, 150}, {452, 190},
                                  {88, 250}, {60, 280}, {60, 310},  {330, 360}, {360, 372}};

lw::Point alongRun(double t) {
  constexpr int n = int(std::size(kRunPath));
  double total = 0;
  for (int i = 1; i < n; ++i) total += std::hypot(kRunPath[i][0] - kRunPath[i - 1][0], kRunPath[i][1] - kRunPath[i - 1][1]);
  double want = t * total;
  for (int i = 1; i < n; ++i) {
    const double seg = std::hypot(kRunPath[i][0] - kRunPath[i - 1][0], kRunPath[i][1] - kRunPath[i - 1][1]);
    if (want <= seg || i == n - 1) {
      const double u = seg > 0 ? std::min(1.0, want / seg) : 1;
      return {kRunScale * (kRunPath[i - 1][0] + u * (kRunPath[i][0] - kRunPath[i - 1][0])),
              kRunScale * (kRunPath[i - 1][1] + u * (kRunPath[i][1] - kRunPath[i - 1][1]))};
    }
    want -= seg;
  }
  return {};
}

// Where the drawer of numbers stands once out: its left edge and its foot, on the slot.
constexpr double kDrawerX = 50, kDrawerFoot = 392;

PuzzleArt anim4Art() {
  // The machine's pictures are drawn at 520 x 420 and shown at kRunScale. The drawer rises out
  // of the slot at the foot of the frame and stands inside the frame, below the run's last rail
  // and left of the bell, as the room's ball run shows it.
  constexpr double k = kRunScale;
  PuzzleArt art;
  art.at = {196, 48};
  art.build = [](lw::Clip& c) {
    c.place(1, 89, pictureAt("machine", "anim4_machine", lw::Rect::of(0, 0, 520 * k, 420 * k)));
    c.place(1, 89, [] {
      // drawn upwards from its foot, so that growing its height lifts it out of the slot
      auto d = picture("drawer", "anim4_drawer", lw::Rect::of(0, -110 * k, 280 * k, 110 * k));
      d->setPosition(kDrawerX * k, kDrawerFoot * k);
      d->setScaleY(0);
      return d;
    });
    c.place(1, 89, [] {
      auto b = picture("bell", "anim4_bell", lw::Rect::of(-32.5 * k, -72.5 * k, 65 * k, 72.5 * k));
      b->setPosition(407.5 * k, 402.5 * k);
      return b;
    });
    c.place(1, 89, [] {
      auto b = picture("ball", "item_ball1", lw::Rect::of(-21 * k, -21 * k, 42 * k, 42 * k));
      b->setVisible(false);
      return b;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    if (auto* ball = c.find("ball")) {
      ball->setVisible(frame >= 2);
      const lw::Point p = alongRun(progress(frame, 2, 60));
      ball->setPosition(p.x, p.y);
    }
    if (auto* bell = c.find("bell")) {
      const bool ringing = frame >= 60 && frame < 68;
      bell->setX(407.5 * k + (ringing ? 5 * std::sin(frame * 2.2) : 0));
    }
    if (auto* drawer = c.find("drawer")) {
      const double t = progress(frame, 68, 88);
      drawer->setScaleY(t);
      drawer->setVisible(t > 0);
    }
  };
  return art;
}

// The front door ("p33"): the key slides into the lock and turns, and the door swings open on
// the morning sea.
PuzzleArt anim6Art() {
  PuzzleArt art;
  art.at = {264, 48};
  art.build = [](lw::Clip& c) {
    c.place(1, 53, pictureAt("doorway", "anim6_frame", lw::Rect::of(0, 0, 272, 340)));
    c.place(1, 53, [] {
      auto g = picture("light", "glow", lw::Rect::of(-170, -170, 340, 340));
      g->setPosition(136, 190);
      return g;
    });
    c.place(1, 53, [] {
      auto d = picture("leaf", "anim6_door", lw::Rect::of(0, 0, 234.6, 326.4));
      d->setPosition(18.7, 13.6);
      return d;
    });
    c.place(1, 53, [] {
      auto k = picture("key", "item_key1", lw::Rect::of(-35, -35, 70, 70));
      k->setVisible(false);
      return k;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    if (auto* key = c.find("key")) {
      key->setVisible(frame >= 2 && frame < 26);
      key->setPosition(-60 + (174.6 + 60) * progress(frame, 2, 16), 195.5);
      // turning in the lock: the bow seen edge-on and back
      key->setScaleY(frame >= 16 ? 0.25 + 0.75 * std::abs(std::cos(kPi * progress(frame, 16, 24))) : 1);
    }
    const double open = progress(frame, 26, 52);
    if (auto* leaf = c.find("leaf")) leaf->setScaleX(1 - 0.94 * open);
    if (auto* light = c.find("light")) {
      light->setVisible(open > 0);
      light->setAlpha(0.8 * open);
    }
  };
  return art;
}

// --- staged animations ---------------------------------------------------------------------------

// The pegged hatch ("p30"): four pegs go into its holes; the hammer drives them home one by one
// and the hatch drops open on the chart of the winds.
// A peg's point (its origin) stands this far below its hole's centre, hidden by the hole's lower
// lip, so the peg reads as set in the hole.
constexpr double kPegY = 174;
double pegX(int n) { return 105 + (n - 1) * 110; }

PuzzleArt anim5Art() {
  PuzzleArt art;
  art.at = {190, 48};
  art.build = [](lw::Clip& c) {
    // drawn a tenth smaller than its pictures, to stand between home and the menu button
    c.setScale(0.9);
    c.place(1, 116, pictureAt("chart", "anim5_wall", lw::Rect::of(0, 0, 560, 320)));
    c.place(1, 116, pictureAt("hatch", "anim5_hatch", lw::Rect::of(0, 0, 560, 320)));
    for (int n = 1; n <= 4; ++n) {
      c.place(1, 116, [n] {
        auto peg = picture("stick" + std::to_string(n), "item_stick" + std::to_string(n),
                           lw::Rect::of(-45, -85, 90, 90));
        peg->setPosition(pegX(n), kPegY);
        return peg;
      });
    }
    // the lower lips of the holes over the pegs: each peg goes into its hole, not onto it
    c.place(1, 82, [] {
      auto lips = picture("lips", "anim5_lips", lw::Rect::of(0, 0, 560, 320));
      lips->setInputEnabled(false);
      return lips;
    });
    // with the four pegs in, the clip waits at frame 2 for the hammer: a dashed frame round the
    // hammer burnt into the hatch, above and between the pegs, says they want knocking home
    c.place(2, 2, [] {
      auto k = picture("knock", "anim5_knock", lw::Rect::of(-42, -35, 84, 70));
      k->setPosition(277, 34);  // the burnt hammer's centre on the hatch
      k->setInputEnabled(false);
      return k;
    });
    c.place(3, 115, [] {
      auto h = picture("hammer", "item_hammer1", lw::Rect::of(-60, -60, 120, 120));
      h->setVisible(false);
      return h;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    // Four strokes of twenty frames from frame 3; each peg is driven at its stroke's frame 14.
    const int stroke = frame >= 3 ? (frame - 3) / 20 : -1;
    const int phase = frame >= 3 ? (frame - 3) % 20 : 0;
    if (auto* h = c.find("hammer")) {
      const bool swinging = stroke >= 0 && stroke < 4;
      h->setVisible(swinging);
      if (swinging) {
        const double up = phase < 10 ? phase / 10.0 : phase < 14 ? 1 - (phase - 10) / 4.0 : 0;
        // a short lift over the peg: the head stays well below the banner band at the top
        h->setPosition(pegX(stroke + 1), 93 - 30 * up);
      }
    }
    const double drop = progress(frame, 83, 115);
    for (int n = 1; n <= 4; ++n) {
      auto* peg = c.find("stick" + std::to_string(n));
      if (!peg) continue;
      const bool driven = frame >= 3 && (stroke > n - 1 || (stroke == n - 1 && phase >= 14));
      peg->setScaleY(driven ? 0.3 : 1);
      if (frame >= 83) peg->setVisible(false);
    }
    if (auto* hatch = c.find("hatch")) {
      hatch->setScaleY(1 - 0.95 * drop);
      hatch->setVisible(drop < 1);
    }
  };
  return art;
}

// The number board ("p36"): four slots for the numbers; the ring set in the middle opens the
// two panels on the sea pictures behind them.
constexpr double kBoardSlots[4] = {100, 210, 320, 430};

PuzzleArt open1Art() {
  PuzzleArt art;
  art.at = {-250, -170};
  art.build = [](lw::Clip& c) {
    // its number places and shut panels hold nothing to press: the numbers and the ring go in by
    // the item bar, so a tap on them answers as decor does
    c.place(1, 2, nothingAt("boardface", "board_panelL", lw::Rect::of(40, 38, 420, 272)));
    c.place(1, 105, [] {
      auto p = picture("panelL", "board_panelL", lw::Rect::of(0, 0, 210, 160));
      p->setPosition(40, 150);
      return p;
    });
    c.place(1, 105, [] {
      auto p = picture("panelR", "board_panelR", lw::Rect::of(0, 0, 210, 160));
      p->setPosition(250, 150);
      return p;
    });
    for (int n = 1; n <= 4; ++n) {
      c.place(1, 105, [n] {
        auto piece = picture("num" + std::to_string(n), "item_num" + std::to_string(n),
                             lw::Rect::of(-42, -42, 84, 84));
        piece->setPosition(kBoardSlots[n - 1], 80);
        return piece;
      });
    }
    // The round recess between the panels holds nothing to take until the ring is in it: pressed,
    // it answers as decor does. The ring goes in by the item bar, which the rules take by the
    // board's bounds, not by this area.
    c.place(1, 2, [] {
      auto knob = picture("recess", "item_ring1", lw::Rect::of(-40, -40, 80, 80));
      knob->setPosition(250, 230);
      knob->setAlpha(0);
      knob->setInputEnabled(true);
      lw::engine::answerNothing(*knob);
      return knob;
    });
    c.place(3, 104, [] {
      auto r = picture("ring", "item_ring1", lw::Rect::of(-40, -40, 80, 80));
      r->setPosition(250, 230);
      return r;
    });
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    // the ring sinks into its groove and is gone before the panels part, so it never lies faded
    // over the pictures behind them
    if (auto* r = c.find("ring")) r->setAlpha(progress(frame, 3, 18) * (1 - progress(frame, 22, 30)));
    // the panels fold back quickly, so the sea pictures (the anchor among them) read at once
    // rather than half covered for the rest of the clip
    const double t = progress(frame, 30, 44);
    const double s = 1 - 0.95 * t;
    if (auto* l = c.find("panelL")) {
      l->setScaleX(s);
      l->setVisible(t < 1);
    }
    if (auto* r = c.find("panelR")) {
      r->setScaleX(s);
      r->setX(460 - 210 * s);
      r->setVisible(t < 1);
    }
  };
  return art;
}

// The board itself: the item `board` of the bar, with open1 inside it. Its origin is its centre,
// and a clear square keeps its icon in proportion when the bar sizes it to 50 x 50.
Factory boardFactory() {
  return [] {
    auto board = std::make_shared<lw::Clip>("board", 1);
    // Placed, not added: open1 must be built once the board stands in the scene, so that its
    // first frame finds its host two steps up and rebuilds the board from the flags.
    board->place(1, 1, [] {
      auto square = std::make_shared<lw::Shape>("square", lw::Shape::Kind::Rect,
                                                lw::Rect::of(-252, -252, 504, 504), 0x000000, 0);
      square->setInputEnabled(false);
      return square;
    });
    // The wood takes the press that picks the board up from the bar.
    board->place(1, 1, [] {
      return std::make_shared<lw::Art>("wood", symbol("board_big"), lw::Rect::of(-250, -170, 500, 340));
    });
    board->place(1, 1, [] {
      return std::make_shared<StagedAnimation>(
          StagedAnimationSpec{.scene = "p36",
                              .name = "open1",
                              .hostDepth = 2,
                              .stages = {pieceStage(1, "num", 4, ""), useStage(2, "ring1Hitted", 3, 104)},
                              .endFrame = 105,
                              .end = clueFlag("clueseen8")},
          open1Art());
    });
    board->setPosition(440, 218);  // clear of home and of the close button
    return board;
  };
}

// --- the clue box ------------------------------------------------------------------------------

// The tobacco tin on the desk ("p17"): a tap lifts its lid on the strongbox's last three shapes.
PuzzleArt tinArt() {
  PuzzleArt art;
  art.at = {436, 44};  // its right edge meets the menu button's left edge
  art.build = [](lw::Clip& c) {
    c.place(1, 1, [] {
      auto box = std::make_shared<lw::Clip>("box1", 1);
      box->addChild(std::make_shared<lw::Art>("look", symbol("tin_closed"), lw::Rect::of(0, 0, 300, 200)));
      return box;
    });
    c.place(2, 4, pictureAt("inside", "tin_open", lw::Rect::of(0, 0, 300, 200)));
    c.place(2, 3, pictureAt("lid", "tin_lid", lw::Rect::of(2.5, 27.5, 295, 50)));
  };
  art.onFrame = [](lw::Clip& c, int frame) {
    // the lid lifts off and is put aside, above the tin's inside and below the banner band
    if (auto* lid = c.find("lid")) {
      lid->setY(frame == 2 ? -10 : -24);
      lid->setAlpha(frame == 2 ? 1 : 0.5);
    }
  };
  return art;
}

}  // namespace

std::vector<Factory> puzzlesOf(int scene) {
  std::vector<Factory> out;
  const std::string label = "p" + std::to_string(scene);
  for (const LockRow& row : kLocks) {
    if (row.spec.scene == label) out.push_back(puzzleFactory<DialLock>(row.spec, lockArt(row)));
  }
  switch (scene) {
    case 11:
      out.push_back(puzzleFactory<SlotBoard>(
          SlotBoardSpec{"p11", "anim1", "rect", 4, "hittedNum1", Completion::PlayFrom2, "num2", lastFrame(15)},
          anim1Art()));
      break;
    case 16:
      out.push_back(puzzleFactory<SlotBoard>(
          SlotBoardSpec{"p16", "anim2", "round", 4, "hittedNum2", Completion::PlayFrom2, "num3", lastFrame(15)},
          anim2Art()));
      break;
    case 17:
      out.push_back(puzzleFactory<ClueBox>(ClueBoxSpec{"p17", "cluebox", "box1", "tf1", "clueseen2", 4}, tinArt()));
      break;
    case 26:
      out.push_back(puzzleFactory<UseAnimation>(
          UseAnimationSpec{"p26", "anim3", 1, "tor1Hitted", clueFlag("clueseen5"), lastFrame(23)}, anim3Art()));
      break;
    case 28:
      out.push_back(puzzleFactory<UseAnimation>(
          UseAnimationSpec{"p28", "anim4", 1, "ball1Hitted", clueFlag("clueseen6"), lastFrame(89)}, anim4Art()));
      break;
    case 30:
      out.push_back(puzzleFactory<StagedAnimation>(
          StagedAnimationSpec{.scene = "p30",
                              .name = "anim5",
                              .hostDepth = 1,
                              .stages = {pieceStage(1, "stick", 4, "hittedNum3"),
                                         useStage(2, "hammer1Hitted", 3, 115)},
                              .endFrame = 116,
                              .end = clueFlag("clueseen7")},
          anim5Art()));
      break;
    case 33:
      out.push_back(puzzleFactory<UseAnimation>(
          UseAnimationSpec{"p33", "anim6", 1, "key1Hitted", gameEnd(500), lastFrame(53)}, anim6Art()));
      break;
    case 36:
      out.push_back(boardFactory());
      break;
    default:
      break;
  }
  return out;
}

}  // namespace kelpmoor
