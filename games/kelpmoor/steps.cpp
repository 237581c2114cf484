// Kelpmoor's order of play: the steps from the first tile to the front door, with the words the
// walkthrough uses for each.

#include "engine/steps.h"
#include "game.h"

namespace kelpmoor {

using namespace lw::engine;

GameSteps makeSteps() {
  GameSteps g;
  g.rooms = {"hearth room", "net loft", "kelp shed"};
  g.rows = {
      // The tiles in the hearth's panel give num2.
      pickUp("p7", "rect1", "dresser", "tile with waves"),
      pickUp("p8", "rect2", "salt box", "tile with a fish"),
      pickUp("p9", "rect3", "bait barrel", "tile with a shell"),
      pickUp("p10", "rect4", "red tackle box", "tile with a boat"),
      use("p11", "rect1", "anim1", "wooden panel over the fire", "tiles"),
      use("p11", "rect2", "anim1", "wooden panel over the fire", "tiles"),
      use("p11", "rect3", "anim1", "wooden panel over the fire", "tiles"),
      use("p11", "rect4", "anim1", "wooden panel over the fire", "tiles"),
      pickUp("p11", "num2", "wooden panel over the fire", "number 2"),
      // The sea-glass in the tide wheel gives num3.
      pickUp("p12", "round1", "bucket", "green glass"),
      pickUp("p13", "round2", "lobster pot", "amber glass"),
      pickUp("p14", "round3", "hanging net", "blue glass"),
      pickUp("p15", "round4", "bowl on the table", "violet glass"),
      use("p16", "round1", "anim2", "wooden tide wheel", "glasses"),
      use("p16", "round2", "anim2", "wooden tide wheel", "glasses"),
      use("p16", "round3", "anim2", "wooden tide wheel", "glasses"),
      use("p16", "round4", "anim2", "wooden tide wheel", "glasses"),
      pickUp("p16", "num3", "wooden tide wheel", "number 3"),
      // The dice crate's clue opens the bait box: num1.
      visit("p5", "clueseen1", "dice crate", "four dice"),
      dials("p6", "lock_num1", "coloropen1", "green bait box", "4, 3, 2, 1"),
      pickUp("p6", "num1", "green bait box", "number 1"),
      // The paper and the tin's clue, and the chalk slate, open the strongbox: num4.
      pickUp("p17", "paper1", "writing desk", "paper"),
      press("p17", "cluebox.box1", "clueseen2", "writing desk", "red tin"),
      visit("p18", "clueseen3", "chalk slate"),
      dials("p27", "lock_num4", "coloropen2", "grey strongbox",
            "red circle, yellow triangle, green square, blue diamond, purple star, red circle"),
      pickUp("p27", "num4", "grey strongbox", "number 4"),
      // The four numbers on the board, in its window (the first number pressed may place itself).
      use("p36", "num1", "board.open1", "number board", "numbers"),
      use("p36", "num2", "board.open1", "number board", "numbers"),
      use("p36", "num3", "board.open1", "number board", "numbers"),
      use("p36", "num4", "board.open1", "number board", "numbers"),
      // The weather board opens the barometer: the torch lights the lamp.
      visit("p24", "clueseen4", "weather board"),
      dials("p29", "lock_tor1", "coloropen4", "barometer box", "sun, rain, cloud"),
      pickUp("p29", "tor1", "barometer box", "torch"),
      use("p26", "tor1", "anim3", "dark lamp", "torch"),
      visit("p26", "clueseen5", "dark lamp", "four moons"),
      dials("p25", "lock_ball1", "coloropen5", "tide clock",
            "new moon, crescent, half moon, three-quarter moon"),
      pickUp("p25", "ball1", "tide clock", "green glass float"),
      use("p28", "ball1", "anim4", "ball run", "float"),
      visit("p28", "clueseen6", "ball run", "drawer"),
      dials("p19", "lock_hammer1", "coloropen6", "blue tool locker", "3, 8, 5, 7"),
      pickUp("p19", "hammer1", "blue tool locker", "hammer"),
      // The pegs into the hatch, then the hammer.
      pickUp("p20", "stick1", "peat stack", "peg with one red band"),
      pickUp("p21", "stick2", "kindling basket", "peg with two blue bands"),
      pickUp("p22", "stick3", "coil of rope", "peg with three yellow bands"),
      pickUp("p23", "stick4", "pile of kelp", "peg with four green bands"),
      use("p30", "stick1", "anim5", "wooden hatch", "pegs"),
      use("p30", "stick2", "anim5", "wooden hatch", "pegs"),
      use("p30", "stick3", "anim5", "wooden hatch", "pegs"),
      use("p30", "stick4", "anim5", "wooden hatch", "pegs"),
      use("p30", "hammer1", "anim5", "wooden hatch", "hammer"),
      visit("p30", "clueseen7", "wooden hatch", "chart of the winds"),
      // The ring set in the board opens its panels: clueseen8.
      dials("p31", "lock_ring1", "coloropen7", "sea chest", "South, North, West, East"),
      pickUp("p31", "ring1", "sea chest", "iron ring"),
      use("p36", "ring1", "board.open1", "board", "ring"),
      visit("p36", "clueseen8", "board", "four sea pictures"),
      // The gull coffer gives the key; the key opens the front door.
      dials("p32", "lock_key1", "coloropen8", "white gull coffer", "boat, anchor, starfish, fish"),
      pickUp("p32", "key1", "white gull coffer", "brass key"),
      use("p33", "key1", "anim6", "front door", "key"),
      endIn("p33", "front door", "morning sea"),
  };
  return g;
}

}  // namespace kelpmoor
