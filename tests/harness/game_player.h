#pragma once

// The player the game tests share: a fixture that loads a game's real module file and reads its
// state, and, for the games laid out as three rooms of hotspots with a bar of items, the player's
// steps (walk to a scene with the arrows, back and hotspots, take an item, drop a bar item on a
// target).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_timeline.h"
#include "engine/play_controls.h"
#include "engine/steps.h"
#include "harness/harness.h"
#include "platform/stage.h"

namespace lw::test {

// A game's back tables: the close-ups each of its three rooms opens, in the order of its hotspots.
using RoomTable = std::array<std::vector<int>, 3>;

// The room (1..3) and hotspot that open a close-up, or {0, 0}. The hotspots are numbered on
// through the rooms, from each room's first.
std::pair<int, int> openerOf(const RoomTable& rooms, const std::array<int, 3>& firstHotspot,
                             int scene);

// What lies over a main room of a row of three (1..3): the banner band, the clock, home, the menu
// button, the bar, and the arrows to the rooms beside it (the first has none on its left, the
// last none on its right).
inline std::vector<lw::Rect> controlsOverRoom(int room) {
  namespace controls = lw::engine::controls;
  std::vector<lw::Rect> over = {lw::stage::kBannerBand, controls::kClock, lw::stage::kHomeButton,
                                controls::kMenuButton, controls::kBar};
  if (room > 1) over.push_back(controls::kLeftArrow);
  if (room < 3) over.push_back(controls::kRightArrow);
  return over;
}

// Loads a game's module file (Game1, Game2, ...) into the harness and reads its state.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(std::string module);

  engine::GameTimeline& game() const;
  std::string scene() const { return game().currentFrameLabel(); }
  bool flag(std::string_view name) const { return game().Var.flag(name); }
  double number(std::string_view name) const { return game().Var.number(name); }

  Harness h;
  ModuleLoader* loader = nullptr;

 private:
  std::string module_;
};

// Where a game's scenes are: its rooms p1..p3, the close-ups their hotspots open, and the zoom
// windows from firstZoomScene on, which only their close button leaves.
struct GameMap {
  const RoomTable& rooms;
  std::array<int, 3> firstHotspot;
  int firstZoomScene;
};

// The map read from a game's own configuration: its back tables, its rooms' first hotspots and
// its first zoom window.
GameMap mapOf(const engine::GameConfig& config);

// A game played with the player's controls only.
class GamePlayer : public GameTest {
 protected:
  GamePlayer(std::string module, GameMap map) : GameTest(std::move(module)), map_(map) {}
  // The map from the module's configuration.
  explicit GamePlayer(std::string module)
      : GameTest(std::move(module)), map_(mapOf(game().config())) {}

  // A named object under the game's root in the current scene (a dotted path).
  DisplayObject& inScene(std::string_view path) const;
  Clip& clip(std::string_view path) const;
  bool inBar(std::string_view item) const;
  DisplayObject& barItem(std::string_view item) const;
  // A mark in the sound records, for played(mark).
  std::size_t mark() const { return h.sounds().size(); }

  // Title -> the first room, with the bar and the stage wired.
  void play();
  // Game over -> play again -> instructions -> the first room of a new play.
  void playAgain();
  // Walks to a scene: back to the room, the arrows to the right room, the hotspot that opens the
  // close-up. Throws in a zoom window, which must be closed first.
  void go(int target);
  // Presses an item lying in the scene (or revealed by a puzzle there) and waits for it to be
  // filed in the bar.
  void take(std::string_view item);
  void takeIn(int where, std::string_view item);
  // Drags a bar item over the middle of a target in the scene (a dotted path from the root) and
  // lets it go there.
  void drop(std::string_view item, std::string_view target);
  // Drops and waits for whatever the drop plays.
  void use(std::string_view item, std::string_view target, double ms = 4000);
  // Waits while a clip plays, a tween runs or the game's input is locked (at most `ms`).
  void settle(double ms = 8000);
  // Walks to any scene by the shortest way the game's tables allow; a zoom window is closed
  // first, and one is opened from the bar item that shows it.
  void walkTo(const std::string& label);

  // The game's order of play, as its module carries it.
  const std::vector<engine::Step>& steps() const { return game().config().steps.rows; }
  // Acts a row out as a player would, from wherever the play stands (a zoom window is closed
  // first, one is opened from the bar item that shows it), and waits for what it plays.
  void playRow(const engine::Step& row);
  // Plays the rows in order, those already done skipped, from the row whose done flag is `from`
  // (empty: the first) up to and including the row whose done flag is `to` (empty: the last);
  // each must be done once acted out. Side puzzles are left out. Played from the first row, the
  // next step a player is told must be the row played.
  void playSteps(std::string_view from = {}, std::string_view to = {});

 private:
  GameMap map_;
};

}  // namespace lw::test
