// Kelpmoor's rooms drawn from the flag store: what has been solved in a room shows there on every
// later entry, and nothing else in the room changes with it.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/decor.h"
#include "engine/play_controls.h"
#include "kelpmoor_fixture.h"
#include "platform/stage.h"

namespace kelpmoor::test {
namespace {

constexpr int kHotspots = 29;

int roomOfHotspot(int hit) { return hit < kFirstHotspot[1] ? 1 : hit < kFirstHotspot[2] ? 2 : 3; }

class KelpmoorRooms : public Kelpmoor {
 protected:
  struct Look {
    std::string symbol;
    lw::Rect box;
  };

  // The picture and stage box of every hotspot, each read in its own room.
  std::map<int, Look> looks() {
    std::map<int, Look> out;
    for (int room = 1; room <= 3; ++room) {
      walkTo("p" + std::to_string(room));
      for (int hit = 1; hit <= kHotspots; ++hit) {
        if (roomOfHotspot(hit) != room) continue;
        auto& spot = inScene("hit" + std::to_string(hit));
        auto* look = dynamic_cast<lw::Art*>(&inScene("hit" + std::to_string(hit) + ".look"));
        out[hit] = {look ? look->symbol() : "", spot.stageBounds()};
      }
    }
    return out;
  }

  bool placedShown(int room, const std::string& item) {
    walkTo("p" + std::to_string(room));
    auto& pic = inScene("placed_" + item);
    return pic.visible() && pic.inputEnabled() == false;
  }
};

TEST_F(KelpmoorRooms, EachSolvedObjectIsDrawnSolvedInItsRoomAndNothingElseChanges) {
  play();
  std::map<int, Look> before = looks();
  for (const auto& [hit, look] : before)
    EXPECT_FALSE(look.symbol.ends_with("_open.svg")) << "hit" << hit << " starts solved";

  // Each stretch of play, and the hotspots whose pictures it turns to their solved look.
  struct Stage {
    const char* what;
    std::function<void()> play;
    std::vector<int> solved;
    std::vector<int> seen = {};  // hotspots whose picture shows the clue it holds, once looked at
  };
  const std::vector<Stage> stages = {
      {"the tiles", [this] { tiles(); }, {3}},
      {"the sea-glass", [this] { seaGlass(); }, {18}},
      {"the bait box", [this] { baitBox(); }, {28}, {27}},
      {"the strongbox, the tin and the slate", [this] { strongbox(); }, {15, 29, 13}},
      {"the board, out of its crate", [this] { board(); }, {27}},
      {"the weather board, the barometer and the lamp", [this] { torch(); }, {19, 12, 7}},
      {"the tide clock and the ball run", [this] { glassFloat(); }, {1, 22}},
      {"the tool locker", [this] { hammer(); }, {24}},
      {"the hatch", [this] { pegs(); }, {20}},
      {"the sea chest", [this] { ring(); }, {8}},
      {"the gull coffer", [this] { playSteps("coloropen8", "coloropen8"); }, {23}},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.what);
    stage.play();
    const std::map<int, Look> after = looks();
    for (int hit = 1; hit <= kHotspots; ++hit) {
      const Look& was = before.at(hit);
      const Look& now = after.at(hit);
      const bool solvedNow = std::find(stage.solved.begin(), stage.solved.end(), hit) != stage.solved.end();
      const bool seenNow = std::find(stage.seen.begin(), stage.seen.end(), hit) != stage.seen.end();
      if (solvedNow || seenNow) {
        EXPECT_EQ(now.symbol, was.symbol.substr(0, was.symbol.size() - 4) + (solvedNow ? "_open.svg" : "_seen.svg"))
            << "hit" << hit << " after " << stage.what;
      } else {
        EXPECT_EQ(now.symbol, was.symbol) << "hit" << hit << " after " << stage.what;
      }
      EXPECT_EQ(now.box, was.box) << "hit" << hit << "'s box moved after " << stage.what;
    }
    before = after;
  }
}

TEST_F(KelpmoorRooms, PiecesStandInTheirBoardsUntilTheBoardGoesWithThem) {
  play();
  EXPECT_FALSE(placedShown(1, "rect1"));
  tiles();
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(placedShown(1, "rect" + std::to_string(n))) << n;
  // the wheel rolls away with its glass: its solved picture draws them
  seaGlass();
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(placedShown(2, "round" + std::to_string(n))) << n;
}

// The board stands in the dice crate until its window opens on it. A number pressed after the
// paper's window has been closed opens it empty: closed again, it goes into the bar with nothing
// on it, and the crate must stand empty all the same, in the room and in its close-up.
TEST_F(KelpmoorRooms, TheCrateStandsEmptyOnceTheBoardHasLeftItEvenWithNoNumberOnIt) {
  constexpr int kCrate = 27;
  auto nearCrate = [this] {
    walkTo("p5");
    auto* near = dynamic_cast<lw::Art*>(&inScene("near"));
    return near ? near->symbol() : "";
  };
  play();
  EXPECT_EQ(nearCrate(), "kelpmoor/obj_dicecrate_near.svg") << "the crate seen close lacks its board";
  game().Var.flag("clueseen1") = false;  // the lid's dice stay covered in the room
  takeIn(17, "paper1");
  h.press(barItem("paper1"));
  h.release(inScene("paper").stageBounds().center());
  closeWindow();
  tiles();
  EXPECT_EQ(looks().at(kCrate).symbol, "kelpmoor/obj_dicecrate.svg") << "the board is not in its crate";
  h.click(barItem("num2"));
  ASSERT_EQ(scene(), "p36");
  closeWindow();
  ASSERT_EQ(countInBar("board"), 1);
  ASSERT_FALSE(flag("num2Hitted"));
  EXPECT_EQ(looks().at(kCrate).symbol, "kelpmoor/obj_dicecrate_open.svg") << "the board is in the bar and in its crate";
  EXPECT_EQ(nearCrate(), "kelpmoor/obj_dicecrate_near_open.svg") << "the board is in the bar and in the crate seen close";
}

TEST_F(KelpmoorRooms, TheLampNicheHidesItsMoonsUntilTheLampIsLit) {
  play();
  go(26);
  auto& veil = inScene("anim3.veil");
  EXPECT_TRUE(veil.visible());
  EXPECT_EQ(veil.alpha(), 1.0) << "the moons show through the unlit niche";
  EXPECT_FALSE(flag("clueseen5"));
}

// The rooms' decor holds nothing: a tap on it answers "nothing here" and leaves the play where it
// was, and none of it lies under a control, where a tap would meet the control instead.
TEST_F(KelpmoorRooms, DecorAnswersATapWithNothingAndStandsClearOfTheControls) {
  struct Decor {
    int room;
    const char* name;
  };
  const Decor decor[] = {{1, "window1"}, {1, "fire"},     {1, "rug"},     {2, "lantern"},
                         {2, "porthole"}, {2, "boat"},    {3, "oilskin"}, {3, "window3"}};
  play();
  for (const Decor& d : decor) {
    SCOPED_TRACE(d.name);
    const std::string room = "p" + std::to_string(d.room);
    walkTo(room);
    auto& piece = inScene(std::string("decor_") + d.name);
    for (const lw::Rect& c : lw::test::controlsOverRoom(d.room)) EXPECT_FALSE(piece.stageBounds().overlaps(c)) << "under a control";
    const auto from = mark();
    h.click(piece);
    settle();
    const auto sounds = h.played(from);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
    EXPECT_EQ(scene(), room) << "the tap opened something";
  }
}

// In a close-up, what looks like a place to use something but is not yet ready, and the parts of
// a puzzle's art that hold nothing, answer a tap with "nothing here" and leave the puzzle where it
// was: the unlit lamp in the niche, the tile panel's shut cupboard, the tide wheel's hub, the tide
// clock's face and knob round its dials (the number board's places, panels and round recess are
// checked with the board's window).
TEST_F(KelpmoorRooms, CloseUpPlacesAnswerATapWithNothingUntilTheirItemIsThere) {
  struct Place {
    int scene;
    const char* clip;
    const char* area;  // an object tapped at its centre, or none: the point
    lw::Point at;
  };
  const Place places[] = {
      {26, "anim3", "anim3.darklamp", {}},
      {11, "anim1", nullptr, {400, 250}},      // the cupboard's doors
      {16, "anim2", nullptr, {400, 197}},      // the wheel's hub
      {25, "lock_ball1", nullptr, {455, 105}},  // the clock's face
      {25, "lock_ball1", nullptr, {455, 293}},  // the knob under the dials
  };
  play();
  for (const Place& p : places) {
    SCOPED_TRACE(p.area ? p.area : p.clip);
    go(p.scene);
    settle();
    const int frame = clip(p.clip).currentFrame();
    const auto from = mark();
    if (p.area) {
      h.click(inScene(p.area));
    } else {
      h.click(p.at);
    }
    settle();
    const auto sounds = h.played(from);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
    EXPECT_EQ(clip(p.clip).currentFrame(), frame) << "the tap moved the puzzle on";
    EXPECT_EQ(scene(), "p" + std::to_string(p.scene));
  }
}

}  // namespace
}  // namespace kelpmoor::test

namespace kelpmoor::test {
namespace {

namespace controls = lw::engine::controls;

// Every picture a close-up or a zoom window shows, its backdrop aside, stands clear of the
// controls drawn over it, at rest and at the last frame of each of its puzzle clips, so the
// clock, home and the menu button never sit on a lock, a board or a clue.
TEST_F(Kelpmoor, NoControlSitsOnAnyPictureOfACloseUp) {
  play();
  // the play clips stand on the init frame; what else is on the root is the scene's
  game().stopAt("init");
  std::set<std::shared_ptr<lw::DisplayObject>> playClips(game().children().begin(), game().children().end());
  std::string covered;
  auto survey = [&](const lw::engine::SceneDef& s, const std::string& when) {
    std::vector<lw::Rect> over = {lw::stage::kBannerBand, controls::kClock, lw::stage::kHomeButton,
                                  controls::kMenuButton};
    over.push_back(s.kind == lw::engine::SceneKind::Zoom ? controls::kCloseButton : controls::kBackArrow);
    std::function<void(const lw::DisplayObject&, const std::string&)> walk =
        [&](const lw::DisplayObject& o, const std::string& path) {
          if (!o.visible() || o.alpha() <= 0 || o.name() == "backdrop") return;
          if (dynamic_cast<const lw::Art*>(&o)) {
            const lw::Rect box = o.stageBounds();
            for (const lw::Rect& c : over)
              if (box.overlaps(c)) covered += "p" + std::to_string(s.number) + when + ": " + path + "\n";
          }
          if (auto* c = lw::asContainer(&o))
            for (const auto& child : c->children()) walk(*child, path + "." + child->name());
        };
    for (const auto& child : game().children())
      if (!playClips.count(child) && child->name() != "closebtn") walk(*child, child->name());
  };
  for (const auto& s : game().config().scenes) {
    if (s.kind == lw::engine::SceneKind::Room) continue;
    game().stopAt("p" + std::to_string(s.number));
    survey(s, "");
    for (const auto& child : game().children()) {
      auto* clip = dynamic_cast<lw::Clip*>(child.get());
      if (!clip || clip->totalFrames() < 2 || playClips.count(child)) continue;
      clip->stopAt(clip->totalFrames());
      survey(s, " at the end of " + clip->name());
    }
  }
  EXPECT_EQ(covered, "") << "pictures under the controls:\n" << covered;
}

}  // namespace
}  // namespace kelpmoor::test
