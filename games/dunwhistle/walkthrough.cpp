// Dunwhistle's words: the instructions screen and the walkthrough, in the order of play.

#include "game.h"

namespace dunwhistle {

// The compiler joins adjacent literals with nothing between them, so a piece that stops in
// mid-sentence carries its own trailing space; drop one and two words run together on screen. The
// text gives the goal and the controls but no code. Its sentence on items that open when tapped in
// the bar prepares for the wind globe, which step 12 of the walkthrough opens that way to reach
// the clasp and the vents. A const pointer at namespace scope stays private to its file unless an
// extern declaration comes first, so that declaration has to be seen above this definition.
const char* const kInstructions =
    "The wind has locked you inside the hill fort of Dunwhistle: find the key of the great gate "
    "in the yard and open it to escape. Tap things in the yard, the "
    "hall and the signal tower to look closer; tap an item to pick it up, then drag it from the "
    "bar onto where it belongs. Some items open when you tap them in the bar. Every lock's "
    "code is shown somewhere in the fort, beside a picture of what it opens.";

// The codes here repeat the dials rows of makeSteps() and nothing ties the two together, so a
// changed code must be changed in both. The cupboard's 2 3 8 7 5 in step 4 is the lock2 row; the
// brazier's code stands here twice, as the clue in step 8 and as the answer in step 9. The order
// matters too: the axe from step 7 serves step 8, and step 12 needs the globe from step 10 and the
// caps from steps 9 and 11. The stone boards come last as an extra, though makeSteps() plays them
// on the way.
const char* const kWalkthrough =
    "THE YARD (start): the gate, the weapon chest, the standing stone, the hay cart, the tile "
    "board "
    "and the rain barrel. The door at the back of the hall leads up to the signal tower.\n"
    "1. Collect the four tiles: the red sun tile on the rain barrel (yard), the green leaf tile in "
    "the basket (tower), the blue wave tile on the loom's base (hall) and the gold star tile on the "
    "pot "
    "shelf (hall). Drag all four onto the tile board in the yard: it opens and gives the first "
    "note.\n"
    "2. Collect the three round stones: the blue spiral stone in the crows' nest (tower), the "
    "amber "
    "stone in the hearth (hall) and the white eye stone on the hay cart (yard). Drag them onto the "
    "standing stone in the yard: it splits and gives the second note.\n"
    "3. Look at the signal table in the tower. The tapestry shows the signal mast's nine "
    "pennants: the first three raised, the other six lowered. At the signal mast, tap the first "
    "three toggles once each so that their flags fly up. The mast opens and shows the cupboard's "
    "numbers.\n"
    "4. The cupboard (hall): 2 3 8 7 5. Tap each dial until it shows its number; dials go round "
    "again after their last symbol. Inside: the carved trunk's shapes.\n"
    "5. The carved trunk (hall): green triangle, gold star, red circle, blue square. Inside: the "
    "wind-rose box's arrows.\n"
    "6. The wind-rose box (hall): arrow down, arrow left, arrow right. Inside: the weapon "
    "chest's sky signs.\n"
    "7. The weapon chest (yard): sun, moon, cloud, moon. Inside lies the axe: take it.\n"
    "8. Drag the axe onto the roped crate in the tower: the ropes part and the hatch shows the "
    "brazier's tally marks: 2, 4, 1, 3 strokes.\n"
    "9. The beacon brazier (tower): two strokes, four strokes, one stroke, three strokes. Inside "
    "lies the first brass cap: take it.\n"
    "10. Tap the clay pot by the hearth (hall): its lid comes off and shows the blue chest's "
    "numbers. The blue chest (tower): 8 4 3 4. Inside lies the bronze wind globe: take it (the "
    "first note is used up).\n"
    "11. Tap the birch box in the crows' nest (tower): it shows the horn cabinet's signs. The horn "
    "cabinet (tower): sun, moon, lightning, cloud. Inside lies the second, copper cap: take it (the "
    "second note is used up).\n"
    "12. Tap the wind globe in the bar to look at it closely. Tap the brass clasp over its vents "
    "to "
    "slide it off, drag the brass cap (the dome) onto the left vent, then the copper cap (the "
    "cone) onto the right one: each vent has its cap's shape under it. The globe sings and "
    "opens: it shows the strongbox's shapes. Close the globe with the cross.\n"
    "13. The strongbox (hall): green triangle, blue square, red circle, red circle, blue square, "
    "green triangle. Inside lies the iron key: take it.\n"
    "14. Drag the iron key onto the lock of the great gate in the yard. The gate opens: you are "
    "free.\n"
    "EXTRA: the stone boards of the tower. On the signal table, each stone must show the sign of "
    "its small badge; a stone takes the sign of the ground it steps onto, and the stone on the "
    "crossing in the middle may trade places with a lit neighbour (tap it, then the neighbour). "
    "Solved, the board gives the blue wave tile. On the board beside the roped crate (after the "
    "hatch is open), tap a stone to slide it into the empty place; bring every stone onto ground "
    "of its badge's sign with the middle left empty, and it gives the green leaf tile.";

}  // namespace dunwhistle
