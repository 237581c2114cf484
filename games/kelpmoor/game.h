#pragma once

// Kelpmoor: a kelp-hung cottage on the moor above the sea. Its whole content is data handed to
// the engine: scenes, hand tables, flag store, puzzles and words.

#include <array>
#include <string>
#include <vector>

#include "engine/game_config.h"
#include "engine/use_rules.h"
#include "engine/var.h"
#include "platform/clip.h"

namespace kelpmoor {

inline constexpr int kGoverFrame = 42;

lw::engine::GameConfig makeConfig();

// The flag store's members: exactly those a play of this game reads or writes.
lw::engine::VarSpec makeVarSpec();
// Use rules in the game's order, the zoom items and the windows' close cases.
lw::engine::HandTables makeHandTables();
// Every scene: rooms "p1" to "p3", close-ups "p5" to "p33", zoom windows "p36" and "p37".
std::vector<lw::engine::SceneDef> makeScenes();

// The back tables: the close-ups of rooms "p1", "p2" and "p3", in the order of their hotspots.
const std::array<std::vector<int>, 3>& backTables();

// The puzzle clips that stand in a scene, in depth order, and the board of "p36".
std::vector<lw::Clip::Factory> puzzlesOf(int scene);

extern const char* const kInstructions;
extern const char* const kWalkthrough;
// The order of play (steps.cpp).
lw::engine::GameSteps makeSteps();

}  // namespace kelpmoor
