#pragma once

// Kelpmoor played through the harness with the real module file Game1: only the player's
// controls (hotspots, arrows, back, pick-ups, dials, the tin, drags from the bar, the close
// button), on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "harness/game_player.h"

namespace kelpmoor::test {

using lw::engine::GameTimeline;
using lw::test::RoomTable;

// The close-ups of each room, in the order of its hotspots (hit1 .. hit29).
inline const RoomTable kRooms = {{
    {25, 8, 11, 21, 7, 20, 26, 31, 33, 15},
    {10, 29, 18, 13, 27, 22, 14, 16, 24, 30},
    {12, 28, 32, 19, 9, 23, 5, 6, 17},
}};
inline constexpr std::array<int, 3> kFirstHotspot = {1, 11, 21};

// The room and hotspot that open a close-up, or {0, 0}.
inline std::pair<int, int> openerOf(int scene) { return lw::test::openerOf(kRooms, kFirstHotspot, scene); }

// The dial locks as the clues spell them: scene, clip, targets, reward.
struct Lock {
  int scene;
  const char* name;
  std::vector<int> targets;
  const char* reward;
};
inline const Lock kBaitBox{6, "lock_num1", {4, 3, 2, 1}, "num1"};
inline const Lock kStrongbox{27, "lock_num4", {1, 2, 3, 4, 5, 1}, "num4"};
inline const Lock kBarometer{29, "lock_tor1", {1, 3, 2}, "tor1"};
inline const Lock kTideClock{25, "lock_ball1", {1, 2, 3, 4}, "ball1"};
inline const Lock kToolLocker{19, "lock_hammer1", {3, 8, 5, 7}, "hammer1"};
inline const Lock kSeaChest{31, "lock_ring1", {3, 1, 4, 2}, "ring1"};
inline const Lock kGullCoffer{32, "lock_key1", {3, 1, 4, 2}, "key1"};

// Its zoom windows are p36 and on.
class Kelpmoor : public lw::test::GamePlayer {
 protected:
  Kelpmoor() : GamePlayer("Game1", {kRooms, kFirstHotspot, 36}) {}

  int countInBar(std::string_view item) const {
    if (!game().barStrip) return 0;
    const auto& kids = game().barStrip->children();
    return int(std::count_if(kids.begin(), kids.end(), [&](const auto& c) { return c->name() == item; }));
  }
  // Turns each dial of the lock in this scene until it shows its target.
  void setDials(const Lock& l) {
    // A lock whose last dials already stand on target opens before they are touched.
    for (std::size_t i = 0; i < l.targets.size() && clip(l.name).currentFrame() == 1; ++i) {
      // Held: the press that opens the lock takes its dials off the frame.
      auto d = std::static_pointer_cast<lw::Clip>(clip(std::string(l.name) + ".d" + std::to_string(i + 1)).shared_from_this());
      for (int guard = 0; d->currentFrame() != l.targets[i] && d->onStage() && guard < 20; ++guard) h.press(*d);
    }
  }
  void open(const Lock& l) {
    go(l.scene);
    setDials(l);
    h.advance(1000);
    take(l.reward);
  }

  // Opens the board window by pressing a bar item, as a player does.
  void openBoardWith(std::string_view item) {
    h.click(barItem(item));
    ASSERT_EQ(scene(), "p36");
  }
  void closeWindow() {
    h.press(inScene("closebtn"));
    h.advance(600);
  }

  // --- The steps of a play, in the order the game is completed: stretches of its order of play,
  // each from the row done at its first flag to the row done at its last ---------------------

  void tiles() { playSteps("rect1Taken", "num2Taken"); }
  void seaGlass() { playSteps("round1Taken", "num3Taken"); }
  void baitBox() { playSteps("clueseen1", "num1Taken"); }
  void strongbox() { playSteps("paper1Taken", "num4Taken"); }
  // The first number pressed in a play before any window was closed goes on the board at once.
  void board() {
    playSteps("num1Hitted", "num4Hitted");
    closeWindow();
  }
  void torch() { playSteps("clueseen4", "clueseen5"); }
  void glassFloat() { playSteps("coloropen5", "clueseen6"); }
  void hammer() { playSteps("coloropen6", "hammer1Taken"); }
  void pegs() { playSteps("stick1Taken", "clueseen7"); }
  void ring() {
    playSteps("coloropen7", "clueseen8");
    closeWindow();
  }
  void key() { playSteps("coloropen8"); }
  void wholePlay() {
    tiles();
    seaGlass();
    baitBox();
    strongbox();
    board();
    torch();
    glassFloat();
    hammer();
    pegs();
    ring();
    key();
  }
};

}  // namespace kelpmoor::test
