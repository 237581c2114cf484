// The number board anim3 in "p20": a clip of two frames holding four openings, open1 .. open4,
// one for each number tablet. Each opening is a use animation nested in the board (its host is
// the game's root, two parent steps up) and shows the number that fits it engraved in its slot.
// The board itself never plays: on each entry of "p20" it stands at frame 1, or, once all four
// numbers are placed, at frame 2, where its shutter has gone and the pictures behind it (the
// cupboard's combination) show, and clueseen4 is set. The openings stand on both frames, so
// stopping at frame 2 does not build them again.

#include <memory>

#include "pictures.h"
#include "engine/decor.h"
#include "engine/puzzles.h"
#include "platform/runtime.h"
#include "game.h"

namespace pogwarren {

namespace {

using namespace lw::engine;

// Where the openings stand in the board, and the last frame of each.
constexpr double kOpeningX[] = {40, 175, 310, 445};
constexpr double kOpeningY = 40;
constexpr int kOpeningLast[] = {29, 28, 29, 29};
// How far the shutter drops when it comes loose, and how far it rattles either way: wider than
// decor's wiggle, so that it reads as something giving way rather than a tap heard.
constexpr double kShutterDrop = 12;
constexpr double kShutterRattle = 9;
// A tap on the loose shutter rattles it longer, so that the answer is still to be seen a second
// after the tap.
constexpr double kShutterTapSeconds = 1.2;
// The light round the back arrow and the arrow-shaped board pointing at it, in the board's units:
// the picture is drawn in stage pixels, 330 x 190 from (470, 290), and the board stands at
// (190, 102) at 0.87; the words stand under the board, between the bar and the back arrow.
constexpr double kBoardScale = 0.87;
const lw::Rect kWayBack = lw::Rect::of((470 - 190) / kBoardScale, (290 - 102) / kBoardScale, 330 / kBoardScale,
                                       190 / kBoardScale);
// How far above its opening a tablet starts its slide down, in the board's units: the openings
// stand 40 below the board's top, and the board 102 below the stage's, so a drop of 100 keeps the
// tablet below the banner's 40 px band all the way down.
constexpr double kTabletDrop = 100;

// Once every opening holds its tablet while the board still stands at its first frame, the
// shutter comes loose: it drops a little, light shows above it and it rattles. The board itself
// completes only on the next entry of "p20", so this is what tells the player to come back.
void loosenShutterWhenFull(lw::Clip& opening) {
  auto* board = dynamic_cast<lw::Clip*>(opening.parent());
  if (!board || board->currentFrame() != 1) return;
  for (int k = 1; k <= 4; ++k) {
    auto* o = dynamic_cast<lw::Clip*>(board->childByName("open" + std::to_string(k)));
    if (!o || o->currentFrame() != o->totalFrames()) return;
  }
  if (auto* shutter = board->childByName("shutter")) {
    shutter->setY(kShutterDrop);
    wiggle(*shutter, kShutterRattle);
  }
  for (const char* name : {"glint", "wayback"})
    if (auto* o = board->childByName(name)) o->setVisible(true);
}

// The shutter answers a tap: a small wiggle and the "nothing" sound while it holds fast, a long
// rattle once it has come loose (its glint showing), which with the light at the back arrow says
// that it gives only when the board is looked at again. The light over its top edge answers the
// same. The answer listens under decor's name, so the outline of what can be tapped leaves it out.
void answerRattle(lw::DisplayObject& obj) {
  obj.setInputEnabled(true);
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  obj.on(lw::EventType::Press, kNothingHandler, [weak](const lw::Event&) {
    auto o = weak.lock();
    if (!o || !o->parent()) return;
    auto* board = dynamic_cast<lw::Clip*>(o->parent());
    auto* shutter = board ? board->childByName("shutter") : nullptr;
    auto* glint = board ? board->childByName("glint") : nullptr;
    if (!shutter) return;
    if (glint && glint->visible())
      wiggle(*shutter, kShutterRattle, kShutterTapSeconds);
    else
      wiggle(*shutter);
    lw::Runtime& rt = lw::runtime();
    rt.withScope(o->scope(), [&] { rt.audio().play(kNothingSound); });
  });
}

PuzzleArt openingArt(int k, int last) {
  PuzzleArt art;
  art.at = {kOpeningX[k - 1], kOpeningY};
  art.build = [=](lw::Clip& c) {
    c.place(1, last, [=]() -> std::shared_ptr<lw::DisplayObject> {
      return std::make_shared<lw::Art>("slot", symbol("part/opening" + std::to_string(k) + ".svg"),
                                       lw::Rect::of(0, 0, 100, 140));
    });
    // The tablet's icon, stretched so that its slate fills the slot.
    c.place(2, last, [=] {
      const double sx = 76.0 / 56, sy = 116.0 / 80;
      return still("tablet", "item/num" + std::to_string(k) + ".svg",
                   lw::Rect::of(12 - 22 * sx, 12 - 10 * sy, 100 * sx, 100 * sy));
    });
  };
  // The tablet slides down into its slot and settles.
  art.onFrame = [=](lw::Clip& c, int f) {
    if (auto* t = c.childByName("tablet")) {
      const double p = progress(f, 2, last - 4);
      t->setY(-kTabletDrop * (1 - p) * (1 - p));
      t->setAlpha(0.3 + 0.7 * p);
    }
    if (f == last) loosenShutterWhenFull(c);
  };
  return art;
}

class NumberBoard : public PuzzleClip {
 public:
  NumberBoard() : PuzzleClip("anim3", 2, 1, art()) {
    setScale(kBoardScale);
    addLogic(1, [this] {
      stop();
      if (flag("num1Hitted") && flag("num2Hitted") && flag("num3Hitted") && flag("num4Hitted")) {
        stopAt(2);
      }
    });
    addLogic(2, [this] {
      stop();
      setFlag("clueseen4");
    });
  }

 private:
  static PuzzleArt art() {
    PuzzleArt a;
    // Drawn at 0.87 of its art, between home and the bar, clear of both.
    a.at = {190, 102};
    a.build = [](lw::Clip& c) {
      c.place(1, 2, [] { return still("panel", "part/numberboard_near.svg", lw::Rect::of(0, 0, 600, 340)); });
      c.place(2, 2, [] { return still("pictures", "clue/board_pictures.svg", lw::Rect::of(120, 226, 360, 84)); });
      c.place(1, 1, [] {
        auto shutter = still("shutter", "part/board_shutter.svg", lw::Rect::of(120, 226, 360, 84));
        answerRattle(*shutter);
        return shutter;
      });
      c.place(1, 1, [] {
        auto glint = still("glint", "part/board_glint.svg", lw::Rect::of(120, 226, 360, 84));
        glint->setVisible(false);
        answerRattle(*glint);
        return glint;
      });
      c.place(1, 1, [] {
        auto way = still("wayback", "part/board_wayback.svg", kWayBack);
        way->setVisible(false);
        return way;
      });
      for (int k = 1; k <= 4; ++k) {
        // open<K>: num<K> on it plays it; no end effect
        UseAnimationSpec spec{.scene = "p20", .name = "open" + std::to_string(k), .hostDepth = 2,
                              .trigger = "num" + std::to_string(k) + "Hitted", .end = noEffect(),
                              .frames = lastFrame(kOpeningLast[k - 1])};
        c.place(1, 2, puzzleFactory<UseAnimation>(spec, openingArt(k, kOpeningLast[k - 1])));
      }
    };
    return a;
  }
};

}  // namespace

Factory numberBoard() {
  return []() -> std::shared_ptr<lw::DisplayObject> { return std::make_shared<NumberBoard>(); };
}

}  // namespace pogwarren
