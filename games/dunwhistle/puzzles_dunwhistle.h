#pragma once

// The puzzle clips of Dunwhistle: their rows (the data of each instance) and the art that makes
// each one a thing in the fort a player can read.

#include <string>
#include <vector>

#include "engine/puzzles.h"

namespace dunwhistle {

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

}  // namespace dunwhistle
