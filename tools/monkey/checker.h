#pragma once

// The invariants that must hold after every input, whatever the input was:
// - within a play, flags only go from false to true and counters only grow, never past the
//   piece count of their board; only play again (and the pause flag) go back;
// - every item whose Taken flag is set is in exactly one place: in the bar once, in its flight
//   or drag, used on its target, or taken out by a rule that removes it; barItems and the strip
//   agree;
// - once every flight, tween and puzzle animation has ended, the game's input is not locked;
// - after home, nothing of the module is left: no object, timer, delay, tween, listener or
//   sound, and its code is unloaded;
// - the shell counts no second while it holds the app.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "action.h"
#include "app.h"

namespace lw::monkey {

// An item that a game's rule takes out of the bar without setting its Hitted flag (a dial lock
// that removes its clue item, a zoom window's close case): its absence is right once `flag` is set.
struct Removal {
  std::string item;
  std::string flag;
};

class Checker {
 public:
  explicit Checker(App& app, std::vector<Removal> removals = {});

  // Checks the app after an input; returns what is wrong, if anything.
  std::optional<std::string> check();

  // How many plays began (a play starts at the init frame) and ended on the game-over screen.
  int playsStarted() const { return playsStarted_; }
  int gameOvers() const { return gameOvers_; }
  int unloadsChecked() const { return unloadsChecked_; }

 private:
  std::optional<std::string> checkShell();
  std::optional<std::string> checkUnload();
  std::optional<std::string> checkGame();
  std::optional<std::string> checkFlags(lw::engine::GameTimeline& g);
  std::optional<std::string> checkItems(lw::engine::GameTimeline& g);
  std::optional<std::string> checkInputLock(lw::engine::GameTimeline& g);

  App& app_;
  std::map<std::string, std::string> removals_;  // item -> flag

  // The module that showed at the last check.
  lw::ScopeId scope_ = 0;
  std::string modulePath_;
  bool newModule_ = false;
  // A module unloaded whose code must be gone by the next check after time has passed.
  std::string unloadedPath_;
  double unloadedAt_ = -1;

  // The play under watch.
  bool inPlay_ = false;
  bool overSeen_ = false;
  std::map<std::string, bool> flags_;
  std::map<std::string, double> counters_;
  std::map<std::string, int> caps_;  // counter -> piece count of its board
  bool cubvar_ = false;
  std::size_t logSeen_ = 0;
  // Names of everything that has stood in the bar (the items without a Taken flag included).
  std::set<std::string> seenInBar_;

  // Since when the input has been locked with nothing animating, or < 0.
  double idleLockSince_ = -1;

  bool held_ = false;
  int timeCount_ = 0;

  int playsStarted_ = 0;
  int gameOvers_ = 0;
  int unloadsChecked_ = 0;
};

}  // namespace lw::monkey
