// The words of Pogwarren: the instructions screen and the walkthrough window's complete path, with
// every combination spelt in the symbols its dials show.

#include "game.h"

namespace pogwarren {

// Builds the text from adjacent string literals, which the compiler joins with nothing between
// them, so each piece that runs on into the next must end in its own space or two words fuse.
// There is no line break in it: the whole text is one paragraph.
std::string instructionsText() {
  // These promises rest on the scenes. The items that can be looked at are the paper, the twig
  // bundle and the waxed twig, with zoom windows p32 to p34. Each of the eight dial locks has its
  // clue elsewhere in play: the jars' 3 8 6 7 for the larder's tin box, for example, or the number
  // board's four pictures for the cupboard. A new lock needs a clue too, or the sentence stops
  // being true.
  return "The rabbits have gone out to the meadow and locked their round front door, and you "
         "are still down in the warren. Tap things to look at them closely. Tap an item to put "
         "it in your bag, then drag it from the bag to where it belongs; some can be tapped to "
         "look at. Every lock has a clue in the warren, in the lock's own symbols. Find the ring "
         "for the front door and get out fast!";
}

// Returns fixed prose; nothing here is computed from the locks, the hotspots or steps(). A changed
// combination must therefore be edited by hand in both places: lock1's "9, 8, 4" in steps() is
// also step 5 here, given once as the sampler's digits and once as the dial settings. The numbered
// steps follow the same order as the rows of steps(), and the room names match its g.rooms.
std::string walkthroughText() {
  // Each numbered step ends in a line break except the last. Places such as "top right" describe
  // the boxes in kHotspots, so moving an object there can make the words wrong. The order carries
  // dependencies: the torch from step 11 frees the waxed twig in step 12, and the lamp from step
  // 13 melts its wax in step 14. The chest's four rows of six make its 24 dials, rows 1 and 2
  // coming from the tin and rows 3 and 4 from the paper.
  return
      "The warren has three burrows, each with its name on a board on the wall: the Hall "
      "(start), the Larder (right of the Hall) and the Root Den (right of the Larder). Dials are read left to right, top row first; tap a dial to "
      "turn it to its next symbol (after the last it goes round to the first).\n"
      "1. Tiles. Hall: the sack (a blue zigzag tile) and the old boot (a gold chequered tile). "
      "Larder: the crate (a red striped tile). Root Den: the glowing mushrooms (a green dotted "
      "tile). Take all four tiles.\n"
      "2. Larder: open the tile board on the left wall and drag the four tiles onto it. It opens "
      "and gives the slate number 1. Take it.\n"
      "3. Pebbles. Hall: the basket (teal spiral pebble). Larder: the drawer (pink flower "
      "pebble) and the cooking pot (blue star pebble). Root Den: the burrow hole (brown paw "
      "pebble). Take all four.\n"
      "4. Root Den: open the pebble board (bottom left) and drag the four pebbles onto it. It "
      "gives the slate number 2. Take it.\n"
      "5. Hall: look at the sampler on the wall: 9 8 4. Open the brass strongbox (top right) and "
      "set its dials to 9, 8, 4. It gives a folded paper. Take it.\n"
      "6. Hall: open the iron-bound chest (bottom left). Tap the little tin beside it: its lid "
      "shows the first two rows of the chest's pattern. Tap the paper in your bag: it shows the "
      "last two rows. The chest's 24 dials, row by row (circle = green circle, triangle = orange "
      "triangle, square = blue square, star = purple star):\n"
      "Row 1: square, triangle, star, square, circle, star.\n"
      "Row 2: square, triangle, triangle, circle, star, triangle.\n"
      "Row 3: triangle, square, circle, star, circle, circle.\n"
      "Row 4: triangle, star, square, triangle, star, square.\n"
      "The chest opens, takes the paper back and gives the slate number 3. Take it.\n"
      "7. Root Den: look at the round window (top left): a thin crescent moon, a half moon, a "
      "nearly full moon. Open the moon box (right) and set crescent, half, nearly full. It gives "
      "the slate number 4. Take it.\n"
      "8. Root Den: open the number board (top right). Each opening shows the number that fits "
      "it: drag slate 1 onto the opening marked 1, slate 2 onto 2, slate 3 onto 3 and slate 4 "
      "onto 4. With the fourth its lower shutter comes loose and light shows above it: go back "
      "and open the number board again. The shutter has gone and shows mushroom, leaf, carrot, "
      "acorn.\n"
      "9. Hall: open the carved cupboard (middle) and set its dials to mushroom, leaf, carrot, "
      "acorn. It gives an iron key. Take it.\n"
      "10. Larder: look at the portrait of eight rabbits (top left). Their ears, left to right: "
      "down, up, up, down, up, down, down, up. Open the ear box (right) and set its rabbits the "
      "same way. It gives a bundle of twigs. Take it.\n"
      "11. Larder: look at the jars on the shelf: 3 8 6 7. Open the tin box on the left shelf "
      "and set 3, 8, 6, 7. It gives a torch. Take it.\n"
      "12. Tap the bundle of twigs in your bag to look at it and drag the torch onto it. The "
      "twine burns and the bundle falls apart: take the twig with the wax plug, then close the "
      "view (the bundle is used up).\n"
      "13. Root Den: look at the almanac on its lectern: sun, cloud, rain. Open the weather box "
      "(right) and set sun, cloud, rain. It gives a clay lamp. Take it.\n"
      "14. Tap the waxed twig in your bag and drag the clay lamp onto it. The wax melts and a "
      "crank slides out: take the crank, then close the view.\n"
      "15. Root Den: open the root gate (middle). Drag the key onto it: the roots part and a "
      "socket shows. Drag the crank onto the socket: the stone slab rises and shows three pip "
      "faces: 3 pips, 8 pips, 5 pips.\n"
      "16. Root Den: open the pip box (middle, low) and set 3, 8, 5 pips. It gives a brass "
      "ring. Take it.\n"
      "17. Larder: open the round front door and drag the ring onto it. The rabbits' door "
      "swings open onto the meadow: you are out!";
}

}  // namespace pogwarren
