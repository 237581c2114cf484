#pragma once

// A game's playthrough as a table of steps, each of which knows whether it is already done, so
// that the game can be finished from whatever state a player (or the random player) left it in:
//
//   pickUp("p25", "rect1"),
//   use("p11", "rect1", "anim1"),
//   dials("p19", "lock1", "coloropen1"),
//   visit("p6", "clueseen1"),
//   box("p14", "box1", "tf1"),
//
// A step that is not done is acted out (walk to its scene, press, drag, turn dials) and must then
// be done; a step that cannot be done is a dead end, and finish() says which and where.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "checker.h"

namespace lw::engine {
class GameTimeline;
}

namespace lw::monkey {

class Player;

struct Step {
  std::string what;
  std::function<bool(const lw::engine::GameTimeline&)> done;
  // One attempt; false when it found nothing to act on.
  std::function<bool(Player&)> act;
};

// The item lying in `scene` is picked up.
Step pickUp(std::string scene, std::string item);
// The bar item is dropped on the target (a child of the game's root, or a dotted path to a nested
// clip); done once `doneFlag` is set (default: <item>Hitted).
Step use(std::string scene, std::string item, std::string target, std::string doneFlag = {});
// Every dial of the lock is turned to its target; done once the lock's open flag is set.
Step dials(std::string scene, std::string lock, std::string openFlag);
// The scene is entered (a clue close-up); done once the flag is set.
Step visit(std::string scene, std::string flag);
// The scene is left for `via` and entered again (a clip that completes on a later entry).
Step reenter(std::string scene, std::string via, std::string flag);
// The scene whose last animation ends the game is entered (again) and the end awaited: a game end
// scheduled by a clip is dropped when its scene is left before it comes.
Step endIn(std::string scene);
// The clickable child is clicked (a clue box, a button of the scene); done once the flag is set.
Step box(std::string scene, std::string clip, std::string flag);
// The bar item is pressed (a zoom window opens, or an immediate zoom form acts) and the window
// is closed again; done once the flag is set.
Step pressInBar(std::string scene, std::string item, std::string doneFlag);

// What the tools know of one game.
struct GameProfile {
  std::string name;
  int slot = 1;           // b<slot> loads Game<slot>
  std::string moduleDir;  // empty: the build's bin/modules
  std::vector<Step> steps;
  std::vector<Removal> removals;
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

  // Safety limit on the inputs one finish() may spend.
  int budget = 6000;

 private:
  bool spend(int n = 1);

  App& app_;
  const GameProfile& profile_;
  int spent_ = 0;
};

}  // namespace lw::monkey
