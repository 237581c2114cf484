// Kelpmoor's flag store and the hand's tables: what a drop does, which items open a zoom window
// and what each window's close button does.

#include "engine/game_timeline.h"
#include "game.h"

namespace kelpmoor {

using namespace lw::engine;

VarSpec makeVarSpec() {
  VarSpec v;
  // <item>Taken: the 22 items picked up in scenes or from puzzles
  v.flags("rect", 1, 4, "Taken").flags("round", 1, 4, "Taken").flags("stick", 1, 4, "Taken");
  v.flags("num", 1, 4, "Taken").flags({"paper1", "ring1", "key1", "tor1", "ball1", "hammer1"}, "Taken");
  // <item>Hitted: the 21 items used on their targets
  v.flags("rect", 1, 4, "Hitted").flags("round", 1, 4, "Hitted").flags("stick", 1, 4, "Hitted");
  v.flags("num", 1, 4, "Hitted").flags({"ring1", "key1", "tor1", "ball1", "hammer1"}, "Hitted");
  // pieces placed on the tile panel, the tide wheel and the hatch
  v.counters("hittedNum", 1, 3);
  v.flags("clueseen", 1, 8);
  v.flags("coloropen", {1, 2, 4, 5, 6, 7, 8});
  v.flag("tf1");
  return v;
}

namespace {

std::vector<std::string> sticksPlaced() {
  return {"stick1Hitted", "stick2Hitted", "stick3Hitted", "stick4Hitted"};
}

}  // namespace

HandTables makeHandTables() {
  HandTables t;
  // clang-format off
  t.useRules = {
      // the tiles into the panel over the hearth; the fourth opens its cupboard
      countedPiece("p11", family("rect", 4), "anim1", "hittedNum1", Completion::PlayFrom2),
      // the sea-glass into the tide wheel; the fourth rolls it aside
      countedPiece("p16", family("round", 4), "anim2", "hittedNum2", Completion::PlayFrom2),
      // the pegs into the hatch; with the fourth it waits for the hammer
      countedPiece("p30", family("stick", 4), "anim5", "hittedNum3", Completion::StopAt2),
      // the hammer drives the pegs home, once all four are in
      secondUse("p30", "hammer1", "anim5", 2, sticksPlaced()),
      // the torch lights the lamp
      singleUse("p26", "tor1", "anim3"),
      // the glass float goes down the ball run
      singleUse("p28", "ball1", "anim4"),
      // the key opens the front door: the end
      singleUse("p33", "key1", "anim6"),
      // the numbers onto the board; it counts its four flags and waits for the ring
      countedPiece("p36", family("num", 4), "board.open1", "", Completion::StopAt2),
      // the ring set in the board opens its panels
      secondUse("p36", "ring1", "board.open1", 2, {}),
  };
  // clang-format on

  // The board window opens at once from a number or from the board itself. Until a window has
  // been closed in this module, the first number pressed counts as placed on the board.
  auto numberPressed = [](GameTimeline& g, const std::string& pressed) {
    if (!g.Var.cubvar()) {
      g.Var.flag("num" + pressed.substr(pressed.size() - 1) + "Hitted") = true;
      g.removeBarItem(pressed);
    } else {
      g.removeBarItem("board");
    }
  };
  t.zoomItems = {
      {{"num1", "num2", "num3", "num4"}, ZoomForm::Immediate, "p36", numberPressed},
      {{"board"}, ZoomForm::Immediate, "p36", [](GameTimeline& g, const std::string&) { g.removeBarItem("board"); }},
      {{"paper1"}, ZoomForm::Standard, "p37", nullptr},
  };
  t.closeCases = {
      // closing the board window sends the board into the bar
      {"p36",
       [](GameTimeline& g) {
         g.Var.cubvar() = true;
         if (auto* board = g.find("board")) g.flyToBar(board);
       }},
      // the paper's window: the standard case
      {"p37", nullptr},
  };
  return t;
}

}  // namespace kelpmoor
