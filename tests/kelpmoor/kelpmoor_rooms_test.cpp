// Kelpmoor's rooms drawn from the flag store: what has been solved in a room shows there on every
// later entry, and nothing else in the room changes with it.

#include <algorithm>
#include <functional>
#include <map>

#include "kelpmoor_fixture.h"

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
  };
  const std::vector<Stage> stages = {
      {"the tiles", [this] { tiles(); }, {3}},
      {"the sea-glass", [this] { seaGlass(); }, {18}},
      {"the bait box", [this] { baitBox(); }, {28}},
      {"the strongbox and the tin", [this] { strongbox(); }, {15, 29}},
      {"the board", [this] { board(); }, {}},
      {"the barometer and the lamp", [this] { torch(); }, {12, 7}},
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
      if (solvedNow) {
        EXPECT_EQ(now.symbol, was.symbol.substr(0, was.symbol.size() - 4) + "_open.svg")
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

TEST_F(KelpmoorRooms, TheLampNicheHidesItsMoonsUntilTheLampIsLit) {
  play();
  go(26);
  auto& veil = inScene("anim3.veil");
  EXPECT_TRUE(veil.visible());
  EXPECT_EQ(veil.alpha(), 1.0) << "the moons show through the unlit niche";
  EXPECT_FALSE(flag("clueseen5"));
}

}  // namespace
}  // namespace kelpmoor::test
