#pragma once

// Pogwarren played through the harness with the real module file: the fixture that loads Game3
// into the shared game player (walk to a scene, take an item, drop it), and the steps the tests
// share on top of it (turn dials, and each step of the order of play).

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "harness/game_player.h"

namespace pogwarren::test {

using lw::engine::GameTimeline;
using lw::test::Harness;
using lw::test::RoomTable;

// Which room's hotspot opens each close-up, in hotspot order (hit1 .. hit26).
inline const RoomTable kRooms = {{
    {27, 7, 10, 25, 17, 15, 8},
    {30, 5, 23, 9, 22, 24, 12, 21, 11},
    {14, 29, 20, 16, 28, 6, 18, 13, 26, 19},
}};
inline constexpr std::array<int, 3> kFirstHotspot = {1, 8, 17};

// Where a close-up is opened from: its room and hotspot, or {0, 0}.
inline std::pair<int, int> openerOf(int scene) { return lw::test::openerOf(kRooms, kFirstHotspot, scene); }

// The pictures a room's hotspot shows, by symbol.
inline std::set<std::string> shownIn(const lw::DisplayObject& spot) {
  std::set<std::string> out;
  if (auto* c = lw::asContainer(&spot))
    for (const auto& k : c->children())
      if (auto* art = dynamic_cast<const lw::Art*>(k.get()); art && art->visible())
        out.insert(art->symbol().substr(std::string("pogwarren/").size()));
  return out;
}

// The dial locks: scene, dial targets, reward.
struct Lock {
  int scene;
  const char* name;
  std::vector<int> targets;
  const char* reward;
};
const Lock kPaperLock{17, "lock1", {9, 8, 4}, "paper1"};
const Lock kChestLock{27, "lock2", {3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2, 2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3},
                      "num3"};
const Lock kMoonLock{16, "lock3", {1, 2, 3}, "num4"};
const Lock kCupboardLock{25, "lock4", {3, 4, 1, 2}, "key1"};
const Lock kEarLock{21, "lock5", {1, 2, 2, 1, 2, 1, 1, 2}, "stick1"};
const Lock kTinLock{23, "lock6", {3, 8, 6, 7}, "tor1"};
const Lock kWeatherLock{19, "lock7", {1, 2, 3}, "tor2"};
const Lock kPipLock{29, "lock8", {3, 8, 5}, "ring1"};

// Its zoom windows are p32 and on.
class Pogwarren : public lw::test::GamePlayer {
 protected:
  Pogwarren() : GamePlayer("Game3", {kRooms, kFirstHotspot, 32}) {}

  std::vector<std::string> playedSince(std::size_t m) const { return h.played(m); }

  // Turns each dial of the lock in the current scene to its target, then waits for the opening.
  void dial(const std::vector<int>& targets, std::string_view lock) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      auto& d = clip(std::string(lock) + ".d" + std::to_string(i + 1));
      ASSERT_GE(d.totalFrames(), targets[i]) << lock << " d" << i + 1 << " cannot show its target";
      while (d.currentFrame() != targets[i]) h.press(d);
    }
    h.advance(1000);
  }
  void open(const Lock& l) {
    go(l.scene);
    dial(l.targets, l.name);
    take(l.reward);
  }

  // --- The steps of a play, in the order the game is completed: stretches of its order of play,
  // each from the row done at its first flag to the row done at its last ---------------------

  void closeWindow() {
    h.press(inScene("closebtn"));
    h.advance(600);
  }
  void tiles() { playSteps("rect3Taken", "num1Taken"); }
  void pebbles() { playSteps("round1Taken", "num2Taken"); }
  void paper() { playSteps("clueseen1", "paper1Taken"); }
  void chest() { playSteps("clueseen2", "num3Taken"); }
  void moon() { playSteps("clueseen3", "num4Taken"); }
  // The four numbers, then a step out and back: the board completes on the next entry.
  void numbers() { playSteps("num1Hitted", "clueseen4"); }
  void key() { playSteps("coloropen4", "key1Taken"); }
  void bundle() {
    playSteps("clueseen5", "stick2Taken");
    closeWindow();
  }
  void waxedTwig() {
    playSteps("clueseen7", "stick3Taken");
    closeWindow();
  }
  void gate() { playSteps("key1Hitted", "clueseen8"); }
  void ring() { playSteps("coloropen8", "ring1Taken"); }
  void door() { playSteps("ring1Hitted"); }
};

}  // namespace pogwarren::test
