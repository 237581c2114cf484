// Dunwhistle's order of play: the steps from the first tile to the great gate, with the words the
// walkthrough uses for each. The two stone boards of the tower are side puzzles, played on the
// way where they stand.

#include "game.h"
#include "engine/steps.h"

namespace dunwhistle {

using namespace lw::engine;

GameSteps makeSteps() {
  GameSteps g;
  g.rooms = {"yard", "hall", "tower"};
  g.rows = {
      // Four tiles on the tile board: the first note.
      pickUp("p5", "rect1", "rain barrel", "red sun tile"),
      pickUp("p6", "rect2", "basket", "green leaf tile"),
      pickUp("p7", "rect3", "loom", "blue wave tile"),
      pickUp("p8", "rect4", "pot shelf", "gold star tile"),
      use("p9", "rect1", "anim1", "tile board", "all four"),
      use("p9", "rect2", "anim1", "tile board", "all four"),
      use("p9", "rect3", "anim1", "tile board", "all four"),
      use("p9", "rect4", "anim1", "tile board", "all four"),
      pickUp("p9", "paper1", "tile board", "first note"),
      // Three stones into the standing stone: the second note.
      pickUp("p19", "round1", "crows' nest", "blue spiral stone"),
      pickUp("p20", "round2", "hearth", "amber stone"),
      pickUp("p21", "round3", "hay cart", "white eye stone"),
      use("p22", "round1", "round_mc", "standing stone", "round stones"),
      use("p22", "round2", "round_mc", "standing stone", "round stones"),
      use("p22", "round3", "round_mc", "standing stone", "round stones"),
      pickUp("p22", "paper2", "standing stone", "second note"),
      // The signal table's clue and the swap board.
      visit("p11", "clueseen9", "signal table", "tapestry"),
      solve("p11", "p3", "swapgraph", "star3Hitted", "signal table", "trade places"),
      // The chain of locks, each opened with what the last one showed. A lock or an animation
      // whose end sets a clue sets it again on the next entry, should the player have left
      // before the end.
      dials("p12", "lock9", "coloropen9", "signal mast", "first three toggles"),
      visit("p12", "clueseen2", "signal mast", "cupboard's numbers"),
      dials("p13", "lock2", "coloropen2", "cupboard", "2 3 8 7 5"),
      visit("p13", "clueseen3", "cupboard", "carved trunk's shapes"),
      dials("p14", "lock3", "coloropen3", "carved trunk",
            "green triangle, gold star, red circle, blue square"),
      visit("p14", "clueseen4", "carved trunk", "wind-rose box's arrows"),
      dials("p15", "lock4", "coloropen4", "wind-rose box",
            "arrow down, arrow left, arrow right"),
      visit("p15", "clueseen5", "wind-rose box", "weapon chest's sky signs"),
      dials("p16", "lock5", "coloropen5", "weapon chest", "sun, moon, cloud, moon"),
      pickUp("p16", "axe1", "weapon chest", "axe"),
      // The axe breaks the hatch; then the slide board, which takes the second note.
      use("p17", "axe1", "anim2", "roped crate", "axe"),
      visit("p17", "clueseen6", "roped crate", "tally marks"),
      solve("p17", "p3", "slidegraph", "star1Hitted", "roped crate", "slide it"),
      dials("p18", "lock6", "coloropen6", "beacon brazier",
            "two strokes, four strokes, one stroke, three strokes"),
      pickUp("p18", "cap1", "beacon brazier", "first brass cap"),
      // The clay pot's clue, then the blue chest: the first note goes, the globe comes.
      press("p20", "box1", "clueseen1", "clay pot", "lid"),
      dials("p10", "lock1", "coloropen1", "blue chest", "8 4 3 4"),
      pickUp("p10", "ball1", "blue chest", "bronze wind globe"),
      // The birch box's clue, then the horn cabinet: the copper cap.
      press("p19", "box2", "clueseen7", "birch box", "horn cabinet's signs"),
      dials("p23", "lock7", "coloropen7", "horn cabinet", "sun, moon, lightning, cloud"),
      pickUp("p23", "cap2", "horn cabinet", "copper cap"),
      // The wind globe seen near: its clasp, then the two caps.
      press("p29", "box3", "tf3", "wind globe", "brass clasp"),
      use("p29", "cap1", "board2", "wind globe", "brass cap"),
      use("p29", "cap2", "board2", "wind globe", "copper cap"),
      visit("p29", "clueseen8", "wind globe", "strongbox's shapes"),
      // The strongbox: the globe goes, the key comes; the key in the gate ends the game.
      dials("p24", "lock8", "coloropen8", "strongbox",
            "green triangle, blue square, red circle, red circle, blue square, green triangle"),
      pickUp("p24", "key1", "strongbox", "iron key"),
      use("p25", "key1", "anim3.boy1", "great gate", "iron key"),
      endIn("p25", "great gate", "free"),
  };
  return g;
}

}  // namespace dunwhistle
