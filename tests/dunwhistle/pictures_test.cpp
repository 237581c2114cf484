// The game as pictures: what lies drawn on a thing opens that thing's close-up when tapped, what
// has been opened or placed shows so on the next entry without moving a hotspot, and every clue
// card, once shown, is large enough to read and clear of the controls.

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "dunwhistle_test_support.h"
#include "engine/decor.h"
#include "engine/play_controls.h"

namespace dunwhistle::test {
namespace {

class Pictures : public DunwhistleTest {
 protected:
  Pictures() { startPlay(); }

  // Leaves the room and comes back, so that its frame action runs again.
  void reenter(int room) {
    go(room == 1 ? 2 : 1);
    go(room);
  }
  void set(const std::vector<std::string>& flags) {
    for (const auto& f : flags) game().Var.flag(f) = true;
  }
};

struct Tapped {
  int room;
  const char* picture;
  std::vector<std::string> flags;  // what must be set for it to be shown
  const char* opens;
};

TEST_F(Pictures, EveryPictureOnAThingOpensItsCloseUpWhereverItIsTapped) {
  const Tapped cases[] = {
      {1, "rect1", {}, "p5"},          {1, "round3", {}, "p21"},
      {2, "rect4", {}, "p8"},          {2, "rect3", {}, "p7"},
      {2, "round2", {}, "p20"},        {3, "rect2", {}, "p6"},
      {3, "round1", {}, "p19"},        {2, "room_pot", {}, "p20"},
      {3, "room_birchbox", {}, "p19"}, {3, "room_tapestry", {}, "p11"},
      {3, "room_slideboard", {}, "p17"},
      {1, "placed_rect2", {"rect2Hitted"}, "p9"},
      {1, "placed_round3", {"round3Hitted"}, "p22"},
  };
  for (const Tapped& c : cases) {
    SCOPED_TRACE(c.picture);
    set(c.flags);
    reenter(c.room);
    const lw::DisplayObject& pic = inScene(c.picture);
    ASSERT_TRUE(pic.visible());
    const lw::Rect b = pic.stageBounds();
    // Its centre and each corner, just inside.
    const lw::Point points[] = {{b.x + b.w / 2, b.y + b.h / 2}, {b.x + 2, b.y + 2},
                                {b.x + b.w - 2, b.y + 2}, {b.x + 2, b.y + b.h - 2},
                                {b.x + b.w - 2, b.y + b.h - 2}};
    for (const lw::Point& p : points) {
      reenter(c.room);
      h.click(p);
      EXPECT_EQ(scene(), c.opens) << "tapped at " << p.x << ", " << p.y;
    }
  }
}

struct Progress {
  std::vector<std::string> flags;
  int room;
  const char* path;
  const char* symbol;  // the picture it is drawn with, or "" when only its visibility counts
  bool visible;
};

TEST_F(Pictures, WhatIsOpenedOrPlacedShowsOnTheNextEntryWithTheHotspotsWhereTheyWere) {
  const Progress cases[] = {
      {{}, 2, "hit8.look", "dunwhistle/obj_cupboard.svg", true},
      {{}, 1, "hit1.look", "dunwhistle/obj_gate.svg", true},
      {{}, 1, "placed_rect1", "", false},
      {{"rect1Hitted"}, 1, "placed_rect1", "", true},
      {{"rect1Hitted"}, 1, "placed_rect2", "", false},
      {{"rect1Hitted"}, 1, "hit5.look", "dunwhistle/obj_board.svg", true},
      // The fourth tile sinks them all into the board, which opens.
      {{"rect2Hitted", "rect3Hitted", "rect4Hitted"}, 1, "placed_rect1", "", false},
      {{}, 1, "hit5.look", "dunwhistle/obj_board_open.svg", true},
      {{"round1Hitted", "round2Hitted"}, 1, "hit3.look", "dunwhistle/obj_stone.svg", true},
      {{}, 1, "room_stone_paper2", "", false},
      {{"round3Hitted"}, 1, "hit3.look", "dunwhistle/obj_stone_open.svg", true},
      // Split, its cleft holds the note its close-up offers, until the note is taken.
      {{}, 1, "room_stone_paper2", "", true},
      {{"paper2Taken"}, 1, "room_stone_paper2", "", false},
      {{"coloropen5"}, 1, "hit2.look", "dunwhistle/obj_chest_open.svg", true},
      {{"coloropen2"}, 2, "hit8.look", "dunwhistle/obj_cupboard_open.svg", true},
      {{}, 2, "room_pot_lid", "", true},
      {{}, 2, "room_pot_lid_off", "", false},
      // Lifted, the lid lies on the hearth's stones.
      {{"tf1"}, 2, "room_pot_lid", "", false},
      {{}, 2, "room_pot_lid_off", "", true},
      {{"axe1Hitted"}, 3, "hit16.look", "dunwhistle/obj_crate_open.svg", true},
      {{}, 3, "room_locker_cap2", "", false},
      {{"coloropen7"}, 3, "hit22.look", "dunwhistle/obj_locker_open.svg", true},
      // Opened, its compartment holds the cone its close-up offers, until the cone is taken.
      {{}, 3, "room_locker_cap2", "", true},
      {{"cap2Taken"}, 3, "room_locker_cap2", "", false},
      {{}, 3, "room_tapestry_flap", "", true},
      {{"clueseen9"}, 3, "room_tapestry_flap", "", false},
      {{}, 3, "room_birch_lid_off", "", false},
      {{"tf2"}, 3, "room_birch_lid", "", false},
      {{}, 3, "room_birch_lid_off", "", true},
      // The swap board solved: its places dark with their signs, as near.
      {{}, 3, "hit21.look", "dunwhistle/obj_table.svg", true},
      {{"star3Hitted"}, 3, "hit21.look", "dunwhistle/obj_table_open.svg", true},
      // The key has turned: the yard shows the gate standing open, as the ending left it.
      {{"key1Hitted"}, 1, "hit1.look", "dunwhistle/obj_gate_open.svg", true},
  };
  std::map<std::string, lw::Rect> boxes;
  for (int room : {1, 2, 3}) {
    go(room);
    for (int k = 1; k <= 22; ++k)
      if (auto* spot = game().find("hit" + std::to_string(k)))
        boxes["hit" + std::to_string(k)] = spot->stageBounds();
  }
  for (const Progress& c : cases) {
    SCOPED_TRACE(c.path);
    set(c.flags);
    reenter(c.room);
    const auto& obj = inScene(c.path);
    EXPECT_EQ(obj.visible(), c.visible);
    if (*c.symbol) {
      EXPECT_EQ(dynamic_cast<const lw::Art&>(obj).symbol(), c.symbol);
    }
    for (const auto& [name, box] : boxes) {
      if (auto* spot = game().find(name)) {
        const lw::Rect now = spot->stageBounds();
        EXPECT_TRUE(now.x == box.x && now.y == box.y && now.w == box.w && now.h == box.h) << name;
      }
    }
  }
}

TEST_F(Pictures, AStoneBoardsCardShowsItsTileCarriedOnceItIsTaken) {
  for (auto [board, tile] : {std::pair{17, "rect2"}, std::pair{11, "rect3"}}) {
    SCOPED_TRACE(tile);
    go(board);
    EXPECT_FALSE(inScene("reward_found").visible());
    game().Var.flag(std::string(tile) + "Taken") = true;
    go(3);
    go(board);
    EXPECT_TRUE(inScene("reward_found").visible());
    // The carried tile is printed flat on the card, in place of the tile's own picture, so
    // nothing on the card looks like a thing to take.
    EXPECT_FALSE(inScene("reward_tile").visible());
    EXPECT_EQ(dynamic_cast<const lw::Art&>(inScene("reward_found")).symbol(), "dunwhistle/printed_" + std::string(tile) + ".svg");
    EXPECT_LT(inScene("reward_board").alpha(), 1);
    // Nothing lies on the board: it still plays, so it must not read as solved.
    EXPECT_EQ(game().find("board_found"), nullptr);
  }
}

// The gate's opening moves its crossbar, leaves and lock plate, which are parts of the gate and
// not of the opening's own clip: each frame of the real opening, played from the key's drop, holds
// every part the opening has moved clear of every control over the close-up that it did not
// already stand behind at rest, and the crossbar off the open doorway.
TEST_F(Pictures, TheGatesOpeningMovesNothingUnderTheControls) {
  takeReward(24, "lock8", "coloropen8", "key1");
  go(25);
  auto& gate = h.get("anim3");
  std::map<std::string, lw::Rect> atRest;
  std::function<void(const lw::DisplayObject&, const std::string&, std::map<std::string, lw::Rect>&)> drawn =
      [&](const lw::DisplayObject& o, const std::string& at, std::map<std::string, lw::Rect>& out) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (auto* c = lw::asContainer(&o))
          for (const auto& k : c->children()) drawn(*k, at + "." + k->name(), out);
        else
          out[at] = o.stageBounds();
      };
  drawn(gate, "anim3", atRest);
  h.drag(barItem("key1"), h.get("anim3.boy1"));
  ASSERT_TRUE(flag("key1Hitted"));
  int moved = 0;
  for (int f = frameOf("anim3.boy1"); f < 41; f = frameOf("anim3.boy1")) {
    std::map<std::string, lw::Rect> now;
    drawn(gate, "anim3", now);
    // Once a leaf swings the hills show through the doorway: the lifted bar is gone by then,
    // and never hangs faded across them.
    if (now.count("anim3.leaf_l") && !(now["anim3.leaf_l"] == atRest["anim3.leaf_l"])) {
      EXPECT_EQ(now.count("anim3.bar"), 0u) << "the crossbar over the open doorway at frame " << f;
    }
    for (const auto& [part, box] : now) {
      if (atRest.count(part) && atRest[part] == box) continue;
      ++moved;
      // A leaf whose top corner stands behind home at rest is the gate's art, not motion.
      for (const auto& c : lw::engine::controls::over(lw::engine::SceneKind::CloseUp))
        if (!(atRest.count(part) && atRest[part].overlaps(c.box))) {
          EXPECT_FALSE(box.overlaps(c.box)) << part << " at frame " << f << " meets the " << c.name;
        }
    }
    h.advance(10);
  }
  EXPECT_GT(moved, 0) << "the opening was not seen moving";
}

// Where a player turns a lock's dials, a row under them shows the faces in the order a press
// steps through them, and the first again (a dial goes round), each face at least 28 px.
TEST_F(Pictures, EachLockShowsTheOrderItsDialsTurnThrough) {
  struct Lock {
    int scene;
    const char* lock;
    const char* set;
    int faces;  // 0: a toggle of two faces, shown with no row
  };
  const Lock locks[] = {{13, "lock2", "digit", 9}, {14, "lock3", "shape", 4}, {15, "lock4", "wind", 4},
                        {16, "lock5", "sky", 4},   {18, "lock6", "tally", 4}, {12, "lock9", "pennant", 0}};
  for (const Lock& l : locks) {
    SCOPED_TRACE(l.lock);
    go(l.scene);
    const std::string at = std::string(l.lock) + ".order_";
    for (int f = 1; l.faces && f <= l.faces + 1; ++f) {
      const auto* face = game().find(at + std::to_string(f) + ".face");
      ASSERT_NE(face, nullptr) << f;
      const int value = f > l.faces ? 1 : f;
      EXPECT_EQ(dynamic_cast<const lw::Art&>(*face).symbol(),
                "dunwhistle/sym_" + std::string(l.set) + std::to_string(value) + ".svg");
      EXPECT_GE(std::min(face->stageBounds().w, face->stageBounds().h), 28);
      if (f > 1) {
        EXPECT_GT(face->stageBounds().x, game().find(at + std::to_string(f - 1) + ".face")->stageBounds().x);
      }
    }
    EXPECT_EQ(game().find(at + std::to_string(l.faces ? l.faces + 2 : 1)), nullptr);
  }
}

// The mast's pennants are read only on the tapestry near, under a flap the first look lifts, and
// that look is what lets the mast take them: the tower's own picture of the tapestry shows none,
// and once the table has been looked at the mast opens to them with the swap board unsolved.
TEST_F(Pictures, TheMastsClueIsReadOnlyWhereItCounts) {
  go(3);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(game().find("clue_" + std::to_string(i)), nullptr) << i;
  go(12);
  dial("lock9", {2, 2, 2});
  h.advance(1000);
  EXPECT_FALSE(flag("coloropen9")) << "the pennants right, never read: the mast holds";
  go(11);
  // The first look finds a flap of cloth over the pennants and lifts it within a second.
  EXPECT_TRUE(flag("clueseen9"));
  EXPECT_TRUE(inScene("flap").visible());
  h.advance(1000);
  EXPECT_FALSE(inScene("flap").visible());
  EXPECT_TRUE(inScene("clue_1").visible());
  go(3);
  go(11);
  EXPECT_FALSE(inScene("flap").visible()) << "a later look finds the flap lifted";
  openLock(12, "lock9", {2, 2, 2});
  EXPECT_FALSE(flag("star3Hitted"));
  EXPECT_TRUE(flag("coloropen9"));
}

// What looks usable and holds nothing answers a tap where a player tried it: the hall's shields
// (and the gap between them) and lamp, the shelf's pots, the cart's hay (the cart's ball taken,
// since it lies on the hay), the standing stone's empty hollows, the yard's flags, the plank
// behind the barrel and the shut gate.
TEST_F(Pictures, DecorAnswersATapWithNothingHere) {
  struct Tap {
    int scene;
    lw::Point at;
    const char* wiggles;  // the picture that wiggles, or "" when the backdrop draws it
  };
  const Tap taps[] = {
      {2, {380, 130}, "shield_red"}, {2, {470, 130}, "shield_blue"}, {2, {300, 68}, "hall_lamp"},
      // The gap of wall between the two shields.
      {2, {425, 130}, "shield_blue"},
      {8, {285, 120}, ""},           {8, {423, 128}, ""},            {8, {538, 133}, ""},
      {8, {330, 310}, ""},           {21, {400, 300}, ""},           {21, {260, 160}, ""},
      // The standing stone's hollows, before their stones are there.
      {22, {400, 120}, ""},          {22, {400, 211}, ""},           {22, {400, 298}, ""},
      // The yard's red and blue flags, the plank behind the barrel, and the gate's leaves and
      // keyhole before the key is carried onto it.
      {1, {200, 70}, ""},            {1, {690, 65}, ""},             {5, {255, 63}, ""},
      {25, {280, 150}, ""},          {25, {400, 235}, ""},
  };
  game().Var.flag("round3Taken") = true;
  const auto before = game().config().var.booleans();
  for (const Tap& t : taps) {
    SCOPED_TRACE(testing::Message() << "p" << t.scene << " at " << t.at.x << ", " << t.at.y);
    go(t.scene);
    std::vector<bool> flags;
    for (const auto& f : before) flags.push_back(flag(f));
    const double x = *t.wiggles ? inScene(t.wiggles).x() : 0;
    const std::size_t m = mark();
    h.click(t.at);
    EXPECT_EQ(scene(), "p" + std::to_string(t.scene));
    ASSERT_GT(h.sounds().size(), m);
    EXPECT_EQ(h.sounds().back().name, "nothing");
    EXPECT_TRUE(h.get("captionMc").visible());
    EXPECT_EQ(h.as<lw::TextField>("captionMc.words").text(), lw::engine::kNothingCaption);
    h.advance(500);
    if (*t.wiggles) {
      EXPECT_EQ(inScene(t.wiggles).x(), x) << "the wiggle leaves it where it hung";
    }
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(flag(before[i]), flags[i]) << before[i];
  }
}

// Every scene entered afresh with each of its clips at its last frame (an opened lock shows the
// next lock's card there, an opened box its clue): each card and each of its symbols.
TEST_F(Pictures, EveryClueCardIsReadableAndClearOfTheControls) {
  namespace controls = lw::engine::controls;
  int cards = 0;
  for (const lw::engine::SceneDef& s : game().config().scenes) {
    if (s.kind == lw::engine::SceneKind::Room) continue;
    const std::string label = "p" + std::to_string(s.number);
    std::vector<std::string> clips;
    game().stopAt(label);
    std::function<void(const lw::DisplayObject&, const std::string&)> findClips =
        [&](const lw::DisplayObject& o, const std::string& path) {
          if (auto* c = dynamic_cast<const lw::Clip*>(&o); c && c->totalFrames() > 1)
            clips.push_back(path);
          if (auto* c = lw::asContainer(&o))
            for (const auto& child : c->children()) findClips(*child, path + "." + child->name());
        };
    for (const auto& c : game().children()) findClips(*c, c->name());
    for (const std::string& path : clips) {
      game().stopAt(label);
      auto* clip = dynamic_cast<lw::Clip*>(game().find(path));
      if (!clip) continue;
      clip->stopAt(clip->totalFrames());
      std::function<void(const lw::DisplayObject&)> check = [&](const lw::DisplayObject& o) {
        if (!o.visible()) return;
        const std::string& n = o.name();
        if (n == "clue" || n.starts_with("clue_")) {
          const lw::Rect b = o.stageBounds();
          EXPECT_TRUE(controls::clearOf(b, s.kind))
              << label << " " << path << ": " << n << " at " << b.x << ", " << b.y << ", " << b.w
              << " x " << b.h << " meets a control";
          if (n == "clue") ++cards;
          if (n.size() > 5 && std::isdigit(static_cast<unsigned char>(n[5]))) {
            EXPECT_GE(std::min(b.w, b.h), 28) << label << " " << path << ": " << n;
          }
        }
        if (auto* c = lw::asContainer(&o))
          for (const auto& child : c->children()) check(*child);
      };
      check(*clip);
    }
  }
  EXPECT_GE(cards, 8) << "a clue card of each lock after the first";
}

}  // namespace
}  // namespace dunwhistle::test
