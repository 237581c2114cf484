#pragma once

// Pogwarren: a rabbit warren under an old hill. Three rooms (the burrow hall, the larder, the
// root den), twenty-six close-ups, three zoom windows, and the puzzles that chain them.
//
// The game is data: its configuration (scenes, back tables, flag store, hand tables, sound and
// look) is put together in game.cpp from the tables in scenes.cpp, rules.cpp and
// puzzles.cpp; number_board.cpp holds the one puzzle only this game has.

#include <string>

#include "engine/game_config.h"
#include "engine/use_rules.h"

namespace pogwarren {

using lw::engine::Factory;

// Frame of the game-over screen.
inline constexpr int kGoverFrame = 39;

lw::engine::GameConfig config();

// The parts of the configuration.
std::vector<lw::engine::SceneDef> scenes();
std::array<std::vector<int>, 3> backTables();
lw::engine::VarSpec varSpec();
lw::engine::HandTables handTables();
std::string walkthroughText();
std::string instructionsText();
// The order of play (steps.cpp).
lw::engine::GameSteps steps();

// The puzzle clips, as the scenes place them.
// Dial lock K, the one whose open flag is coloropen<K>.
Factory dialLock(int k);
// The tin in "p27" whose lid shows the first half of the chest's pattern.
Factory clueBox();
// anim1 in "p9" and anim2 in "p14".
Factory slotBoard(int k);
// board1 in "p33", board2 in "p34", anim5 (the front door) in "p30".
Factory twigBundle();
Factory waxedTwig();
Factory frontDoor();
// anim4, the root gate in "p28".
Factory rootGate();
// anim3, the number board in "p20", with its four openings.
Factory numberBoard();

}  // namespace pogwarren
