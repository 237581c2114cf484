#pragma once

// Playing a game along its order of play: the table of steps each game module carries in its
// configuration (engine/steps.h), read from the loaded module. Each row knows whether it is
// already done, so the game can be finished from whatever state a player (or the random player)
// left it in. A row that is not done is acted out (walk to its scene, press, drag, turn dials)
// and must then be done; a row that cannot be done is a dead end, and finish() says which and
// where.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "checker.h"
#include "engine/steps.h"

namespace lw::engine {
class GameTimeline;
}

namespace lw::monkey {

class Player;

using lw::engine::Step;
using lw::engine::dials;
using lw::engine::endIn;
using lw::engine::pickUp;
using lw::engine::press;
using lw::engine::reenter;
using lw::engine::use;
using lw::engine::visit;

// What a row asks for, in words for the failure reports ("pick up rect1 in p7").
std::string describe(const Step& s);

// What the tools know of one game.
struct GameProfile {
  std::string name;
  int slot = 1;           // b<slot> loads Game<slot>
  std::string moduleDir;  // empty: the build's bin/modules
  // Rows played instead of the module's own table (tests that need a dead end); empty: the
  // loaded module's order of play.
  std::vector<Step> steps;
  std::vector<Removal> removals;
  // Plays a side board (a Solve row) the tools know how to solve; none: such rows are skipped.
  std::function<bool(Player&, const Step&)> solve;
  // Whether the steps lead to the game-over screen (the test games of other areas have no end).
  bool finishes = true;
};

// The games that have landed, and the test games of other areas.
const std::vector<GameProfile>& games();
const GameProfile* gameNamed(std::string_view name);
// The module file of a game, and whether it is there.
std::string moduleFileOf(const GameProfile& g);
bool built(const GameProfile& g);

class Player {
 public:
  Player(App& app, const GameProfile& profile);

  App& app() { return app_; }
  lw::engine::GameTimeline* game() const { return app_.game(); }

  // From wherever the app stands to the game-over screen of this game. On failure, why says
  // what could not be done and where.
  bool finish(std::string* why = nullptr);
  // One move towards the end: the first piece of work of the first step not yet done, or of
  // getting into the game. False when there was nothing it could do.
  bool nudge();

  // Pieces of work that steps are made of.
  // Releases the shell's hold, waits out ad breaks and animations, resumes a paused game, closes
  // the walkthrough window and the menu panel. False if the app would not come to rest.
  bool settle();
  // Gets from the shell to a play of this game (title, instructions, init). True when a play shows.
  bool enterPlay();
  // Walks to the scene by arrows, hotspots, back arrows and close buttons.
  bool goTo(const std::string& label);
  // One move towards the scene; false when no move leads there.
  bool stepTowards(const std::string& label);
  // An object of the game by dotted name path (under the game's root), or null.
  lw::DisplayObject* find(std::string_view path) const;
  // Brings a bar item into the visible slots and returns it, or null if it is not in the bar.
  lw::DisplayObject* barItem(const std::string& name);
  std::string scene() const;
  bool onGameOver() const;

  // The rows this player plays: the profile's own, or else the loaded module's.
  std::vector<Step> rows() const;
  // One attempt at a row; false when it found nothing to act on.
  bool act(const Step& s);

  // Safety limit on the inputs one finish() may spend.
  int budget = 6000;

 private:
  bool spend(int n = 1);

  App& app_;
  const GameProfile& profile_;
  int spent_ = 0;
};

}  // namespace lw::monkey
