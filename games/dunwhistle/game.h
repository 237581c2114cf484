#pragma once

// Dunwhistle: a hill fort on a windy ridge, three rooms (the gate yard, the great hall, the
// signal tower), twenty-one close-ups and three zoom windows. The game is its configuration,
// put together in game.cpp from the tables in scenes.cpp, rules.cpp, puzzles.cpp and
// walkthrough.cpp; the root only adds what the tower's graph boards ask of it (graph_puzzles.cpp,
// the puzzles only this game has).

#include <array>
#include <string>
#include <vector>

#include "engine/game_config.h"
#include "engine/game_timeline.h"
#include "engine/puzzles.h"
#include "graph_puzzles.h"

namespace dunwhistle {

lw::engine::GameConfig makeConfig();

// Frame of the game-over screen.
inline constexpr int kGoverFrame = 35;

// The parts of the configuration.
std::vector<lw::engine::SceneDef> scenes();
// The close-ups of rooms "p1", "p2" and "p3", in the order of their hotspots.
std::array<std::vector<int>, 3> backTables();
lw::engine::VarSpec varSpec();
lw::engine::HandTables handTables();
// The order of play (steps.cpp).
lw::engine::GameSteps makeSteps();
extern const char* const kInstructions;
extern const char* const kWalkthrough;

// The puzzle clips: their rows (the data of each instance) and the art that makes each one a
// thing in the fort a player can read.

// A dial lock of the path and where it stands: the close-up, the object it locks, the symbols
// of its dials, and the combination that its clue spells (the next lock's, or none).
struct LockRow {
  lw::engine::DialLockSpec spec;
  std::string object;   // the hotspot object it locks (obj_<object>.svg)
  std::string symbols;  // its dials' symbol set
  // What the open lock shows: the next lock's clue (its object, symbols and combination).
  std::string nextObject;
  std::string nextSymbols;
  std::vector<int> nextCombination;
};

// The nine locks of the path, in the order the clues chain them.
const std::vector<LockRow>& pathLocks();
const LockRow* lockIn(const std::string& scene);

// Factories of the puzzle clips that stand on a scene's frame, bottom to top.
lw::Clip::Factory lockFactory(const LockRow& row);
lw::Clip::Factory tabletBoard();   // anim1 in "p9"
lw::Clip::Factory stoneBoard();    // round_mc in "p22"
lw::Clip::Factory hatchAnim();     // anim2 in "p17"
lw::Clip::Factory gateAnim();      // anim3 with boy1 in "p25"
lw::Clip::Factory potClueBox();    // the tf1 clue box in "p20"
lw::Clip::Factory birchClueBox();  // the tf2 clue box in "p19"
lw::Clip::Factory globeBox();      // board2 in "p29"
lw::Clip::Factory swapBoard();     // SwapGraphPuzzle in "p11"
lw::Clip::Factory slideBoard();    // SlideGraphPuzzle in "p17"
// The tapestry of "p11": the nine-dial lock's combination in its pennants.
std::vector<lw::Clip::Factory> tapestryClue();

class DunwhistleTimeline : public lw::engine::GameTimeline, public GraphHost {
 public:
  DunwhistleTimeline();

  void graphMouseDisable() override { lockInput(); }
  void graphMouseEnable() override { unlockInput(); }
  void graphOffer(lw::DisplayObject* reward) override { offerPickUp(reward); }
  void graphRemoveItem(std::string_view name) override { removeBarItem(name); }
  bool graphFlag(std::string_view name) const override { return Var.flag(name); }
  void graphSetFlag(std::string_view name) override { Var.flag(name) = true; }
  void graphPlaySound(std::string_view name) override { playSound(name); }
};

}  // namespace dunwhistle
