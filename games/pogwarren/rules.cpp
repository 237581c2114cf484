// What the hand does in Pogwarren: the use rules in the order they are tried, the bar items that
// open zoom windows, and what each window's close button does.

#include "engine/game_timeline.h"
#include "engine/use_rules.h"
#include "game.h"

namespace pogwarren {

namespace {

using namespace lw::engine;

// Shows the zoomed item again in its slot. Every close also notes that a window has been closed.
void showZoomed(GameTimeline& g) {
  if (g.zoomedItem) g.zoomedItem->setVisible(true);
}

// Once the item a window gave has been taken, the item that opened the window has done its
// work and leaves the bar; until then it comes back.
CloseCase spentAfter(std::string scene, std::string taken, std::string spent) {
  return {std::move(scene), [taken = std::move(taken), spent = std::move(spent)](GameTimeline& g) {
            g.Var.cubvar() = true;
            if (g.Var.flag(taken)) {
              g.removeBarItem(spent);
            } else {
              showZoomed(g);
            }
          }};
}

}  // namespace

HandTables handTables() {
  HandTables t;
  t.useRules = {
      // "p9": a tile on the tile board at frame 1; the fourth plays it
      countedPiece("p9", family("rect", 4), "anim1", "hittedNum1", Completion::PlayFrom2),
      // "p14": a pebble on the pebble board at frame 1; the fourth plays it
      countedPiece("p14", family("round", 4), "anim2", "hittedNum2", Completion::PlayFrom2),
      // "p28": the key in the root gate at frame 1
      singleUse("p28", "key1", "anim4"),
      // "p28": the crank in the gate's socket, once the key has opened it (frame 44)
      secondUse("p28", "stick3", "anim4", 44, {"key1Hitted"}),
      // "p33": the torch on the twig bundle
      singleUse("p33", "tor1", "board1"),
      // "p30": the ring on the front door
      singleUse("p30", "ring1", "anim5"),
      // "p34": the lamp under the waxed twig
      singleUse("p34", "tor2", "board2"),
      // "p20": each number on its own opening of the number board
      singleUse("p20", "num1", "anim3.open1"),
      singleUse("p20", "num2", "anim3.open2"),
      singleUse("p20", "num3", "anim3.open3"),
      singleUse("p20", "num4", "anim3.open4"),
  };
  t.zoomItems = {
      {{"paper1"}, ZoomForm::Standard, "p32", nullptr},  // the paper
      {{"stick1"}, ZoomForm::Standard, "p33", nullptr},  // the twig bundle
      {{"stick2"}, ZoomForm::Standard, "p34", nullptr},  // the waxed twig
  };
  // The twig bundle shows its twigs loose once its twine has burnt, and the waxed twig its crank
  // slid out once the wax has melted, in the bar as in their windows.
  t.itemLooks = {
      {"stick1", "tor1Hitted", "pogwarren/item/stick1_burnt.svg"},
      {"stick2", "tor2Hitted", "pogwarren/item/stick2_freed.svg"},
  };
  t.closeCases = {
      // "p32": the standard case, the paper goes back to its slot
      {"p32", nullptr},
      // "p33": stick1 leaves the bar once stick2 has been taken
      spentAfter("p33", "stick2Taken", "stick1"),
      // "p34": stick2 leaves the bar once stick3 has been taken
      spentAfter("p34", "stick3Taken", "stick2"),
  };
  return t;
}

}  // namespace pogwarren
