#include "game.h"

#include <algorithm>
#include <cmath>

#include "engine/decor.h"
#include "pictures.h"
#include "graph_puzzles.h"

namespace dunwhistle {

using namespace lw::engine;

namespace {

// Every lock's plate, and the compartment behind it, stand in the middle of its close-up.
const lw::Rect kPlate = lw::Rect::of(120, 120, 560, 190);
const lw::Point kPlateCentre{400, 215};
// The row under a lock's dials showing the order of their faces: a face's size, the gap an
// arrow stands in, and the row's middle.
constexpr double kOrderFace = 36, kOrderGap = 14, kOrderY = 276;

double progress(int frame, int first, int last) {
  return std::clamp(double(frame - first) / double(std::max(1, last - first)), 0.0, 1.0);
}

template <class F>
void placeOn(lw::Clip& c, int first, int last, F make) {
  c.place(first, last, [make] { return std::shared_ptr<lw::DisplayObject>(make()); });
}

void placeAll(lw::Clip& c, int first, int last,
              std::vector<std::shared_ptr<lw::DisplayObject>> parts) {
  for (auto& p : parts) {
    // Each entry builds a fresh copy of the part: frame children are never reused.
    auto* art = dynamic_cast<lw::Art*>(p.get());
    if (!art) continue;
    std::string name = art->name(), symbol = art->symbol();
    lw::Rect box = art->box();
    c.place(first, last, [name, symbol, box] {
      auto a = std::make_shared<lw::Art>(name, symbol, box);
      a->setInputEnabled(false);
      return a;
    });
  }
}

lw::DisplayObject* child(lw::Clip& c, const std::string& name) {
  return c.childByName(name);
}

// A board's socket shows, faintly, the piece it takes: a piece dragged onto the board goes to
// its own socket, and the sockets say which that is.
std::shared_ptr<lw::DisplayObject> ghost(const std::string& file, lw::Point centre, double size) {
  auto g = picture("socket_" + file, file,
                   lw::Rect::of(centre.x - size / 2, centre.y - size / 2, size, size));
  g->setAlpha(0.3);
  return g;
}

}  // namespace

namespace {

// The chain of clues: each open lock shows the next lock's combination, in that lock's symbols,
// beside a picture of what it opens.
const std::vector<LockRow> kLocks = [] {
  auto lock = [](std::string scene, int n, std::vector<int> targets, std::string clue,
                 std::string open, std::string removes, EndEffect end, int lastFrame_) {
    DialLockSpec s;
    s.scene = std::move(scene);
    s.name = "lock" + open.substr(std::string("coloropen").size());
    s.dials = n;
    s.targets = std::move(targets);
    s.clues = {std::move(clue)};
    s.openFlag = std::move(open);
    s.removes = std::move(removes);
    s.end = std::move(end);
    s.frames = lastFrame(lastFrame_);
    return s;
  };
  return std::vector<LockRow>{
      // lock: scene, dials, targets, clue, open flag, removed, end, last frame
      {lock("p12", 9, {2, 2, 2, 1, 1, 1, 1, 1, 1}, "clueseen9", "coloropen9", "",
            clueFlag("clueseen2"), 7),
       "mast",
       "pennant",
       "cupboard",
       "digit",
       {2, 3, 8, 7, 5}},
      {lock("p13", 5, {2, 3, 8, 7, 5}, "clueseen2", "coloropen2", "", clueFlag("clueseen3"), 15),
       "cupboard",
       "digit",
       "trunk",
       "shape",
       {3, 4, 1, 2}},
      {lock("p14", 4, {3, 4, 1, 2}, "clueseen3", "coloropen3", "", clueFlag("clueseen4"), 13),
       "trunk",
       "shape",
       "windbox",
       "wind",
       {3, 4, 2}},
      {lock("p15", 3, {3, 4, 2}, "clueseen4", "coloropen4", "", clueFlag("clueseen5"), 15),
       "windbox",
       "wind",
       "chest",
       "sky",
       {1, 2, 3, 2}},
      {lock("p16", 4, {1, 2, 3, 2}, "clueseen5", "coloropen5", "", reward("axe1"), 14),
       "chest",
       "sky",
       "",
       "",
       {}},
      {lock("p18", 4, {2, 4, 1, 3}, "clueseen6", "coloropen6", "", reward("cap1"), 15),
       "brazier",
       "tally",
       "",
       "",
       {}},
      {lock("p10", 4, {8, 4, 3, 4}, "clueseen1", "coloropen1", "paper1", reward("ball1"), 14),
       "seachest",
       "digit",
       "",
       "",
       {}},
      {lock("p23", 4, {1, 2, 4, 3}, "clueseen7", "coloropen7", "paper2", reward("cap2"), 15),
       "locker",
       "sky",
       "",
       "",
       {}},
      {lock("p24", 6, {3, 2, 1, 1, 2, 3}, "clueseen8", "coloropen8", "ball1", reward("key1"), 16),
       "strongbox",
       "shape",
       "",
       "",
       {}},
  };
}();

}  // namespace

const std::vector<LockRow>& pathLocks() {
  return kLocks;
}

const LockRow* lockIn(const std::string& scene) {
  for (const auto& l : pathLocks())
    if (l.spec.scene == scene) return &l;
  return nullptr;
}

lw::Clip::Factory lockFactory(const LockRow& row) {
  PuzzleArt art;
  const int end = row.spec.frames.end;
  const SymbolSet set = symbolSet(row.symbols);
  const int n = row.spec.dials;
  art.build = [row, set, n, end](lw::Clip& c) {
    c.place(1, end, [] { return picture("inside", "compartment", kPlate); });
    // Iron things get an iron plate, wooden ones a brass-edged wooden one.
    const bool iron =
        row.object == "strongbox" || row.object == "brazier" || row.object == "seachest";
    c.place(1, end - 1,
            [iron] { return picture("plate", iron ? "lockplate_iron" : "lockplate", kPlate); });
    const double pitch = set.w + (set.name == "pennant" ? 6 : 12);
    const double x0 = kPlateCentre.x - (n * pitch - (pitch - set.w)) / 2;
    for (int i = 1; i <= n; ++i) {
      lw::Rect box = lw::Rect::of(x0 + (i - 1) * pitch, kPlateCentre.y - set.h / 2, set.w, set.h);
      c.place(1, end - 1, [i, set, box] { return symbolDial("d" + std::to_string(i), set, box); });
    }
    // Under the dials, the order a dial turns through its faces: each face, an arrow, the next,
    // and the first again faded, since a dial goes round. A toggle of two faces needs none.
    if (set.frames > 2) {
      const double face = kOrderFace, step = face + kOrderGap;
      const int shown = set.frames + 1;
      const double ox = kPlateCentre.x - (shown * step - kOrderGap) / 2, oy = kOrderY - face / 2;
      for (int f = 1; f <= shown; ++f) {
        const double x = ox + (f - 1) * step;
        const int value = f > set.frames ? 1 : f;
        c.place(1, end - 1, [f, x, oy, face, value, set, wrap = f > set.frames] {
          auto o = std::make_shared<lw::Container>("order_" + std::to_string(f));
          o->addChild(picture("bezel", "dial", lw::Rect::of(x, oy, face, face)));
          o->addChild(symbolPicture("face", set, value, lw::Rect::of(x + 4, oy + 4, face - 8, face - 8)));
          if (wrap) o->setAlpha(0.5);
          return o;
        });
        if (f < shown)
          c.place(1, end - 1, [f, x, face] {
            return picture("order_arrow_" + std::to_string(f), "order_arrow",
                           lw::Rect::of(x + face, kOrderY - 7, 14, 14));
          });
      }
    }
    if (row.spec.end.kind == EndEffect::Kind::Reward) {
      std::string item = row.spec.end.name;
      c.place(end, end, [item] { return itemClip(item, kPlateCentre, 110); });
    } else {
      placeAll(c, end, end,
               clueRow(row.nextObject, symbolSet(row.nextSymbols), row.nextCombination,
                       kPlateCentre, 52, kClueIconMin));
    }
  };
  // The opening: the plate and its dials fold down on the plate's lower hinge and fade,
  // uncovering the compartment; nothing rises above the plate's own top edge on the way.
  art.onFrame = [n, end](lw::Clip& c, int frame) {
    if (frame < 2 || frame >= end) return;
    double t = progress(frame, 1, end - 1);
    const double hinge = kPlate.y + kPlate.h, k = 1 - 0.9 * t * t;
    std::vector<lw::DisplayObject*> parts{child(c, "plate")};
    for (int i = 1; i <= n; ++i) parts.push_back(child(c, "d" + std::to_string(i)));
    for (int f = 1; f <= 10; ++f) {
      parts.push_back(child(c, "order_" + std::to_string(f)));
      parts.push_back(child(c, "order_arrow_" + std::to_string(f)));
    }
    for (auto* p : parts) {
      if (!p) continue;
      p->setScaleY(k);
      p->setY(hinge * (1 - k));
      p->setAlpha(1 - t);
    }
  };
  return puzzleFactory<DialLock>(row.spec, art);
}

lw::Clip::Factory tabletBoard() {
  SlotBoardSpec spec{"p9",     "anim1",      "rect", 4, "hittedNum1", Completion::PlayFrom2,
                     "paper1", lastFrame(13)};
  PuzzleArt art;
  art.build = [](lw::Clip& c) {
    const lw::Rect board = lw::Rect::of(220, 60, 360, 310);
    c.place(1, 12, [board] { return std::make_shared<lw::Art>("tablet", asset("sb_tablet"), board); });
    c.place(13, 13,
            [board] { return std::make_shared<lw::Art>("tablet", asset("sb_tablet_open"), board); });
    const lw::Point sockets[] = {{340, 160}, {460, 160}, {340, 270}, {460, 270}};
    for (int k = 1; k <= 4; ++k) {
      lw::Point p = sockets[k - 1];
      c.place(1, 12, [k, p] { return ghost("item_rect" + std::to_string(k), p, 90); });
      c.place(1, 12, [k, p] {
        return picture("rect" + std::to_string(k), "item_rect" + std::to_string(k),
                       lw::Rect::of(p.x - 45, p.y - 45, 90, 90));
      });
    }
    c.place(2, 12, [board] { return picture("shine", "gp_shine", board); });
    c.place(13, 13, [] { return itemClip("paper1", kPlateCentre, 110); });
  };
  // The four tiles glow and sink into the tablet, which opens.
  art.onFrame = [](lw::Clip& c, int frame) {
    if (frame < 2 || frame > 12) return;
    double t = progress(frame, 2, 12);
    if (auto* s = child(c, "shine")) s->setAlpha(0.6 * std::sin(t * 3.14159));
    for (int k = 1; k <= 4; ++k)
      if (auto* p = child(c, "rect" + std::to_string(k))) p->setAlpha(1 - t);
  };
  return puzzleFactory<SlotBoard>(spec, art);
}

lw::Clip::Factory stoneBoard() {
  SlotBoardSpec spec{"p22",    "round_mc",   "round", 3, "hittedNum2", Completion::PlayFrom2,
                     "paper2", lastFrame(13)};
  PuzzleArt art;
  art.build = [](lw::Clip& c) {
    // The stone stands below the banner band, its foot on the turf above the bar.
    const lw::Rect stone = lw::Rect::of(262, 50, 276, 340);
    c.place(1, 12, [stone] { return std::make_shared<lw::Art>("stone", asset("sb_stone"), stone); });
    c.place(13, 13, [stone] { return std::make_shared<lw::Art>("stone", asset("sb_stone_open"), stone); });
    const lw::Point hollows[] = {{400, 124}, {400, 211}, {400, 298}};
    // A hollow with no stone in it holds nothing to take: pressed, it answers as decor does.
    // Its stone goes in by the item bar (a drop or a tap with the stone selected), which the
    // rules take by the board's bounds, not by these areas. Gone once the stone is open, where
    // the note lies.
    for (int k = 1; k <= 3; ++k) {
      lw::Point p = hollows[k - 1];
      c.place(1, 12, [k, p] {
        auto a = std::make_shared<lw::Art>("hollow" + std::to_string(k), asset("gp_shine"),
                                           lw::Rect::of(p.x - 40, p.y - 40, 80, 80));
        answerNothing(*a);
        a->setAlpha(0);
        return a;
      });
    }
    for (int k = 1; k <= 3; ++k) {
      lw::Point p = hollows[k - 1];
      c.place(1, 12, [k, p] { return ghost("item_round" + std::to_string(k), p, 80); });
      c.place(1, 12, [k, p] {
        return picture("round" + std::to_string(k), "item_round" + std::to_string(k),
                       lw::Rect::of(p.x - 40, p.y - 40, 80, 80));
      });
    }
    c.place(2, 12, [] { return picture("shine", "gp_shine", lw::Rect::of(336, 64, 128, 304)); });
    c.place(13, 13, [] { return itemClip("paper2", {400, 250}, 100); });
  };
  // The three stones light the standing stone from the top down, and it splits open.
  art.onFrame = [](lw::Clip& c, int frame) {
    if (frame < 2 || frame > 12) return;
    double t = progress(frame, 2, 12);
    if (auto* s = child(c, "shine")) s->setAlpha(0.7 * std::sin(t * 3.14159));
    for (int k = 1; k <= 3; ++k)
      if (auto* p = child(c, "round" + std::to_string(k))) p->setAlpha(1 - t);
  };
  return puzzleFactory<SlotBoard>(spec, art);
}

lw::Clip::Factory hatchAnim() {
  UseAnimationSpec spec{"p17", "anim2", 1, "axe1Hitted", clueFlag("clueseen6"), lastFrame(25)};
  PuzzleArt art;
  art.build = [](lw::Clip& c) {
    // Wide enough that the note it reveals lies inside its frame.
    const lw::Rect hatch = lw::Rect::of(6, 120, 250, 184);
    c.place(1, 12, [hatch] { return std::make_shared<lw::Art>("hatch", asset("hatch"), hatch); });
    c.place(13, 25, [hatch] { return std::make_shared<lw::Art>("hatch", asset("hatch_broken"), hatch); });
    c.place(2, 24, [] { return picture("axe", "item_axe1", lw::Rect::of(0, 0, 110, 110)); });
    // The brazier on its note is drawn at least 40 px across, so it reads as the brazier.
    placeAll(c, 25, 25, clueRow("brazier", symbolSet("tally"), {2, 4, 1, 3}, {131, 212}, 28, 40));
  };
  // The axe swings down on the ropes, the hatch bursts, and the axe is lifted away.
  art.onFrame = [](lw::Clip& c, int frame) {
    auto* axe = child(c, "axe");
    if (!axe) return;
    // It swings and lifts below the clock and home, over the hatch.
    if (frame <= 12) {
      double t = progress(frame, 2, 12);
      axe->setPosition(140 - 60 * t, 108 + 62 * t * t);
      axe->setAlpha(1);
    } else {
      double t = progress(frame, 13, 24);
      axe->setPosition(80 + 60 * t, 170 - 62 * t);
      axe->setAlpha(1 - t);
    }
  };
  return puzzleFactory<UseAnimation>(spec, art);
}

// How far the great gate's crossbar rises as the key turns.
constexpr double kGateBarLift = 100;

lw::Clip::Factory gateAnim() {
  return [] {
    auto anim3 = std::make_shared<lw::Clip>("anim3", 1);
    anim3->place(1, 1, [] { return picture("gateway", "gateway", lw::Rect::of(0, 0, 800, 400)); });
    anim3->place(1, 1,
                 [] { return picture("view", "hills_view", lw::Rect::of(170, 100, 460, 290)); });
    anim3->place(1, 1,
                 [] { return picture("leaf_l", "gate_leaf", lw::Rect::of(170, 60, 230, 330)); });
    anim3->place(1, 1,
                 [] { return picture("leaf_r", "gate_leaf", lw::Rect::of(400, 60, 230, 330)); });
    // The arch's round top over the leaves, as the yard draws the gate.
    anim3->place(1, 1, [] { return picture("arch", "gate_arch", lw::Rect::of(0, 0, 800, 400)); });
    anim3->place(1, 1, [] { return picture("bar", "gate_bar", lw::Rect::of(160, 226, 480, 30)); });

    UseAnimationSpec spec{"p25", "boy1", 2, "key1Hitted", gameEnd(300), lastFrame(41)};
    PuzzleArt art;
    art.build = [](lw::Clip& c) {
      c.place(1, 41, [] {
        return std::make_shared<lw::Art>("lockbox", asset("lockbox"), lw::Rect::of(345, 175, 110, 128));
      });
      c.place(2, 41, [] { return picture("key", "item_key1", lw::Rect::of(370, 230, 90, 90)); });
    };
    // The key goes in, the bar lifts, the lock drops away and the two leaves swing open onto the
    // hills; every frame is drawn from its number, so a finished gate stands open at once.
    art.onFrame = [](lw::Clip& c, int frame) {
      auto* gate = lw::asContainer(c.parent());
      if (!gate) return;
      auto* key = child(c, "key");
      auto* box = child(c, "lockbox");
      double in = progress(frame, 2, 10), lift = progress(frame, 10, 20),
             swing = progress(frame, 20, 40);
      if (key) key->setPosition(60 * (1 - in), 0);
      // The bar lifts by little more than its own height: its whole path stays below the
      // clock and home, which stand over the gate's top. It is taken away over the shut leaves,
      // before they part, so it never hangs faded across the hills.
      if (auto* bar = gate->childByName("bar")) {
        bar->setY(-kGateBarLift * lift);
        const double gone = progress(frame, 16, 20);
        bar->setAlpha(1 - gone);
        bar->setVisible(gone < 1);
      }
      double fade = progress(frame, 18, 28);
      if (box) box->setAlpha(1 - fade);
      if (key) key->setAlpha(1 - fade);
      double k = 1 - 0.85 * swing;
      if (auto* l = gate->childByName("leaf_l")) {
        l->setScaleX(k);
        l->setX(170 * (1 - k));
      }
      if (auto* r = gate->childByName("leaf_r")) {
        r->setScaleX(k);
        r->setX(630 * (1 - k));
      }
    };
    anim3->place(1, 1, [spec, art] { return std::make_shared<UseAnimation>(spec, art); });
    return std::shared_ptr<lw::DisplayObject>(anim3);
  };
}

namespace {

// A clue box: a lidded container; the click lifts the lid and the clue lies inside.
lw::Clip::Factory lidBox(ClueBoxSpec spec, lw::Rect body, std::string bodyArt, lw::Rect lid,
                         std::string lidArt, lw::Point lidOff,
                         std::vector<std::shared_ptr<lw::DisplayObject>> clue) {
  PuzzleArt art;
  const int end = spec.endFrame;
  art.build = [=](lw::Clip& c) {
    c.place(1, end, [=] {
      auto box = std::make_shared<lw::Container>(spec.box);
      box->addChild(std::make_shared<lw::Art>("body", asset(bodyArt), body));
      box->addChild(std::make_shared<lw::Art>("lid", asset(lidArt), lid));
      return box;
    });
    placeAll(c, end, end, clue);
  };
  art.onFrame = [=](lw::Clip& c, int frame) {
    auto* box = lw::asContainer(child(c, spec.box));
    auto* l = box ? box->childByName("lid") : nullptr;
    if (!l) return;
    double t = progress(frame, 1, end);
    l->setPosition(lidOff.x * t, lidOff.y * t);
  };
  return puzzleFactory<ClueBox>(spec, art);
}

}  // namespace

lw::Clip::Factory potClueBox() {
  // The card found in the pot leans on the pot's front, its foot on the hearth beside the lid
  // and its shadow under it: a thing set down, not a caption in the air.
  auto card = clueRow("seachest", symbolSet("digit"), {8, 4, 3, 4}, {640, 326}, 32, kClueIconMin);
  card.insert(card.begin(), picture("clue_shadow", "card_shadow", lw::Rect::of(492, 358, 296, 24)));
  return lidBox({"p20", "cluebox1", "box1", "tf1", "clueseen1", 5},
                lw::Rect::of(615, 215, 170, 153), "pot", lw::Rect::of(615, 190, 170, 51), "pot_lid",
                {-170, 130}, std::move(card));
}

lw::Clip::Factory birchClueBox() {
  // The lifted lid is set down on the platform's boards right of the nest, clear of its rim.
  return lidBox({"p19", "cluebox2", "box2", "tf2", "clueseen7", 4}, lw::Rect::of(40, 235, 220, 150),
                "birchbox", lw::Rect::of(35, 215, 230, 50), "birch_lid", {524, 108},
                clueRow("locker", symbolSet("sky"), {1, 2, 4, 3}, {540, 130}, 44, kClueIconMin));
}

lw::Clip::Factory globeBox() {
  StagedAnimationSpec spec;
  spec.scene = "p29";
  spec.name = "board2";
  spec.hostDepth = 1;
  spec.stages = {boxStage(1, "box3", "tf3", 2, 7), useStage(8, "cap1Hitted", 9, 17),
                 useStage(18, "cap2Hitted", 19, 46)};
  spec.endFrame = 47;
  spec.end = clueFlag("clueseen8");
  PuzzleArt art;
  art.build = [](lw::Clip& c) {
    // The globe stands below the band; each cap's picture sits in the vent it fits.
    const lw::Rect globe = lw::Rect::of(230, 46, 340, 340);
    c.place(1, 46, [globe] { return std::make_shared<lw::Art>("globe", asset("globe"), globe); });
    c.place(47, 47, [globe] { return std::make_shared<lw::Art>("globe", asset("globe_open"), globe); });
    c.place(1, 7, [] {
      return std::make_shared<lw::Art>("box3", asset("globe_plate"), lw::Rect::of(280, 100, 240, 110));
    });
    c.place(9, 47, [] { return picture("cap1_in", "item_cap1", lw::Rect::of(298, 122, 68, 68)); });
    c.place(19, 47, [] { return picture("cap2_in", "item_cap2", lw::Rect::of(434, 122, 68, 68)); });
    placeAll(c, 47, 47,
             clueRow("strongbox", symbolSet("shape"), {3, 2, 1, 1, 2, 3}, {400, 300}, 36,
                     kClueIconMin));
  };
  // The clasp slides off the two vents; each cap settles into its vent; with both in, the wind
  // sings through the globe and its mouth opens.
  art.onFrame = [](lw::Clip& c, int frame) {
    if (auto* plate = child(c, "box3")) {
      double t = progress(frame, 1, 7);
      plate->setY(-50 * t);
      plate->setAlpha(1 - t);
    }
    if (auto* cap = child(c, "cap1_in")) cap->setAlpha(frame >= 17 ? 1 : progress(frame, 9, 17));
    if (auto* cap = child(c, "cap2_in")) cap->setAlpha(frame >= 46 ? 1 : progress(frame, 19, 30));
  };
  return puzzleFactory<StagedAnimation>(spec, art);
}

lw::Clip::Factory swapBoard() {
  return [] {
    return std::make_shared<SwapGraphPuzzle>([] { return itemClip("rect3", {0, 0}, 90); });
  };
}

lw::Clip::Factory slideBoard() {
  return [] {
    return std::make_shared<SlideGraphPuzzle>([] { return itemClip("rect2", {0, 0}, 90); });
  };
}

std::vector<lw::Clip::Factory> tapestryClue() {
  std::vector<lw::Clip::Factory> out;
  out.push_back([] { return picture("tapestry", "tapestry", lw::Rect::of(20, 102, 430, 290)); });
  // The signal mast's nine pennants as the lock's nine toggles must stand, each in a slot like
  // the toggle's own on a plate like the lock's, so the row reads as the mast's lock set right.
  out.push_back([] { return picture("clue_plate", "lockplate", lw::Rect::of(54, 182, 356, 70)); });
  const auto& targets = pathLocks().front().spec.targets;
  for (int i = 0; i < 9; ++i) {
    int v = targets[std::size_t(i)];
    out.push_back([i] {
      return picture("clue_slot_" + std::to_string(i + 1), "dial_slot",
                     lw::Rect::of(64 + i * 38, 188, 36, 60));
    });
    out.push_back([i, v] {
      return symbolPicture("clue_" + std::to_string(i + 1), symbolSet("pennant"), v,
                           lw::Rect::of(66 + i * 38, 190, 32, 56));
    });
  }
  return out;
}

}  // namespace dunwhistle
