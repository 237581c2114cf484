#pragma once

// A seeded random player for the game tests: from wherever the play stands it clicks whatever
// takes a press, drags bar items onto the scene's clips or anywhere, presses and releases at
// random and waits, and after every step runs the game's checks of what must always hold.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace lw::test {

class RandomPlay {
 public:
  RandomPlay(Harness& h, engine::GameTimeline& game) : h_(h), game_(game) {}

  // Plays up to `steps` steps from `seed`, or until the game ends, calling check(step) after each
  // and stopping at its first fatal failure. Then lets whatever was playing finish and expects
  // the game to take input again, unless it has ended.
  void run(unsigned seed, int steps, const std::function<void(int step)>& check);

  // Flags only go forward (the pause flag aside) since the play began or the last check.
  void checkFlagsGoForward(int step);
  // Each counter equals the number of its four pieces (stem1..stem4) marked placed
  // (stem<n>Hitted).
  void checkCounters(std::initializer_list<std::pair<const char*, const char*>> counters,
                     int step) const;
  // The bar holds each item once, and only items that were taken (<name>Taken), but for the
  // items named in `untaken` that come to the bar some other way.
  void checkBar(std::initializer_list<std::string_view> untaken, int step) const;

 private:
  bool flag(std::string_view name) const { return game_.Var.flag(name); }

  Harness& h_;
  engine::GameTimeline& game_;
  std::map<std::string, bool> seen_;
};

}  // namespace lw::test
