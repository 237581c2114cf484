// Dunwhistle's flag store and the hand's tables: use rules, zoom items and close cases.

#include "game.h"

namespace dunwhistle {

using namespace lw::engine;

VarSpec varSpec() {
  VarSpec v;
  v.flags("rect", 1, 4, "Taken").flags("round", 1, 3, "Taken");
  v.flags({"axe1", "ball1", "cap1", "cap2", "key1", "paper1", "paper2"}, "Taken");
  v.flags("rect", 1, 4, "Hitted").flags("round", 1, 3, "Hitted");
  v.flags({"axe1", "cap1", "cap2", "key1", "star1", "star3"}, "Hitted");
  v.counters("hittedNum", 1, 2);
  v.flags("clueseen", 1, 9).flags("coloropen", 1, 9).flags("tf", 1, 3);
  return v;
}

HandTables handTables() {
  HandTables t;
  // Use rules, in the order the scenes are tested.
  t.useRules = {
      singleUse("p17", "axe1", "anim2"),          // the axe cuts the hatch's ropes
      singleUse("p25", "key1", "anim3.boy1"),     // the key opens the gate: the end
      secondUse("p29", "cap1", "board2", 8, {}),  // the first cap, once the clasp is off
      secondUse("p29", "cap2", "board2", 18, {"cap1Hitted"}),  // the second cap, after the first
      countedPiece("p9", family("rect", 4), "anim1", "hittedNum1", Completion::PlayFrom2),
      countedPiece("p22", family("round", 3), "round_mc", "hittedNum2", Completion::PlayFrom2),
  };
  // Zoom items: pressed outside the windows, each opens its window in the standard form.
  t.zoomItems = {
      {{"paper1"}, ZoomForm::Standard, "p27", {}},
      {{"paper2"}, ZoomForm::Standard, "p28", {}},
      {{"ball1"}, ZoomForm::Standard, "p29", {}},
  };
  // Close cases: the standard one for every window.
  t.closeCases = {{"p27", {}}, {"p28", {}}, {"p29", {}}};
  return t;
}

}  // namespace dunwhistle
