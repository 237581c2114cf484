#pragma once

// What a random player aims at: the objects that take input and are shown.

#include <vector>

#include "app.h"

namespace lw::monkey {

struct Target {
  lw::DisplayObject* obj;
  double weight;
};

// Every shown object with a press, click or over listener, with a weight each: home and the
// other games' buttons rarely, so that a play of the game in `slot` has time to go somewhere.
std::vector<Target> inputTargets(App& app, int slot);

}  // namespace lw::monkey
