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

#include <vector>

#include "art.h"
#include "engine/puzzles.h"
#include "pogwarren.h"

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
  double vbW, vbH;
  double scale;
  lw::Point at;
  const char* symbols;
  int frames;
  std::vector<lw::Point> dials;
  double dialDiameter;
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
       {"obj/strongbox.svg", 260, 190, 1.7, {179, 58}, "digit", 9, row(70, 60, 95, 3), 48}},
      // gives num3 and takes paper1 out of the bar; needs clueseen2 (the tin beside it)
      {{.scene = "p27", .name = "lock2", .dials = 24,
        .targets = {3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2, 2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3},
        .clues = {"clueseen2"}, .openFlag = "coloropen2", .removes = "paper1",
        .end = reward("num3"), .frames = lastFrame(17)},
       {"part/chest_front.svg", 520, 340, 0.94, {240, 52}, "shape", 4, chestGrid(), 58}},
      // gives num4; needs clueseen3 (the moon window in p18)
      {{.scene = "p16", .name = "lock3", .dials = 3, .targets = {1, 2, 3}, .clues = {"clueseen3"},
        .openFlag = "coloropen3", .removes = "", .end = reward("num4"), .frames = lastFrame(15)},
       {"obj/moonbox.svg", 260, 190, 1.7, {179, 58}, "moon", 4, row(66, 64, 100, 3), 48}},
      // gives key1; needs clueseen4 (the finished number board in p20)
      {{.scene = "p25", .name = "lock4", .dials = 4, .targets = {3, 4, 1, 2}, .clues = {"clueseen4"},
        .openFlag = "coloropen4", .removes = "", .end = reward("key1"), .frames = lastFrame(14)},
       {"obj/cupboard.svg", 240, 300, 1.15, {262, 42}, "picture", 4, row(52, 45, 150, 4), 42}},
      // gives stick1; needs clueseen5 (the portrait in p22)
      {{.scene = "p21", .name = "lock5", .dials = 8, .targets = {1, 2, 2, 1, 2, 1, 1, 2},
        .clues = {"clueseen5"}, .openFlag = "coloropen5", .removes = "", .end = reward("stick1"),
        .frames = lastFrame(15)},
       {"obj/earbox.svg", 400, 180, 1.7, {60, 80}, "ears", 2, row(46, 44, 95, 8), 40}},
      // gives tor1; needs clueseen6 (the jars in p24)
      {{.scene = "p23", .name = "lock6", .dials = 4, .targets = {3, 8, 6, 7}, .clues = {"clueseen6"},
        .openFlag = "coloropen6", .removes = "", .end = reward("tor1"), .frames = lastFrame(16)},
       {"obj/spicebox.svg", 280, 180, 1.7, {162, 60}, "digit", 9, row(60, 54, 95, 4), 44}},
      // gives tor2; needs clueseen7 (the almanac in p26)
      {{.scene = "p19", .name = "lock7", .dials = 3, .targets = {1, 2, 3}, .clues = {"clueseen7"},
        .openFlag = "coloropen7", .removes = "", .end = reward("tor2"), .frames = lastFrame(14)},
       {"obj/weatherbox.svg", 260, 190, 1.7, {179, 58}, "weather", 4, row(66, 64, 105, 3), 48}},
      // gives ring1; needs clueseen8 (the end of the root gate in p28)
      {{.scene = "p29", .name = "lock8", .dials = 3, .targets = {3, 8, 5}, .clues = {"clueseen8"},
        .openFlag = "coloropen8", .removes = "", .end = reward("ring1"), .frames = lastFrame(15)},
       {"obj/pipbox.svg", 280, 190, 1.7, {162, 50}, "pips", 9, row(70, 70, 100, 3), 52}},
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
    c.place(1, last, [=] {
      return still("hollow", "part/cavity.svg", lw::Rect::of(w * 0.1, h * 0.12, w * 0.8, h * 0.76));
    });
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
      return makeItem(item, {w / 2, h * 0.55}, std::min(130.0, h * 0.5));
    });
  };
  // The front and the dials lift and fade while the lock opens.
  art.onFrame = [=](lw::Clip& c, int f) {
    if (f < 2 || f >= last) return;
    const double p = progress(f, 2, last - 1);
    for (auto& k : c.children()) {
      if (k->name() == "hollow") continue;
      k->setY(k->get("baseY") - p * h * 0.3);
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
