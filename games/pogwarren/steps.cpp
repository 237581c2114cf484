// Pogwarren's order of play: the steps from the first tile to the round front door, with the
// words the walkthrough uses for each.

#include "engine/steps.h"
#include "game.h"

namespace pogwarren {

using namespace lw::engine;

GameSteps steps() {
  GameSteps g;
  g.rooms = {"Hall", "Larder", "Root Den"};
  g.rows = {
      // The tiles on the tile board give num1.
      pickUp("p7", "rect3", "sack", "blue zigzag tile"),
      pickUp("p8", "rect4", "old boot", "gold chequered tile"),
      pickUp("p5", "rect1", "crate", "red striped tile"),
      pickUp("p6", "rect2", "glowing mushrooms", "green dotted tile"),
      use("p9", "rect1", "anim1", "tile board", "four tiles"),
      use("p9", "rect2", "anim1", "tile board", "four tiles"),
      use("p9", "rect3", "anim1", "tile board", "four tiles"),
      use("p9", "rect4", "anim1", "tile board", "four tiles"),
      pickUp("p9", "num1", "tile board", "slate number 1"),
      // The pebbles on the pebble board give num2.
      pickUp("p10", "round1", "basket", "teal spiral pebble"),
      pickUp("p11", "round2", "drawer", "pink flower pebble"),
      pickUp("p12", "round3", "cooking pot", "blue star pebble"),
      pickUp("p13", "round4", "burrow hole", "brown paw pebble"),
      use("p14", "round1", "anim2", "pebble board", "four pebbles"),
      use("p14", "round2", "anim2", "pebble board", "four pebbles"),
      use("p14", "round3", "anim2", "pebble board", "four pebbles"),
      use("p14", "round4", "anim2", "pebble board", "four pebbles"),
      pickUp("p14", "num2", "pebble board", "slate number 2"),
      // The sampler's digits open the strongbox: paper1.
      visit("p15", "clueseen1", "sampler"),
      dials("p17", "lock1", "coloropen1", "brass strongbox", "9, 8, 4"),
      pickUp("p17", "paper1", "brass strongbox", "folded paper"),
      // The tin beside the chest, and the paper, spell the chest: num3.
      press("p27", "tin.box1", "clueseen2", "iron-bound chest", "little tin"),
      dials("p27", "lock2", "coloropen2", "iron-bound chest", "24 dials"),
      pickUp("p27", "num3", "chest", "slate number 3"),
      // The moon window opens the moon box: num4.
      visit("p18", "clueseen3", "round window"),
      dials("p16", "lock3", "coloropen3", "moon box", "crescent, half, nearly full"),
      pickUp("p16", "num4", "moon box", "slate number 4"),
      // The four numbers on the number board; it shows its panel on the next entry.
      use("p20", "num1", "anim3.open1", "number board", "slate 1"),
      use("p20", "num2", "anim3.open2", "number board", "slate 2"),
      use("p20", "num3", "anim3.open3", "number board", "slate 3"),
      use("p20", "num4", "anim3.open4", "number board", "slate 4"),
      reenter("p20", "p3", "clueseen4", "number board", "lower shutter"),
      dials("p25", "lock4", "coloropen4", "carved cupboard", "mushroom, leaf, carrot, acorn"),
      pickUp("p25", "key1", "carved cupboard", "iron key"),
      visit("p22", "clueseen5", "portrait of eight rabbits"),
      dials("p21", "lock5", "coloropen5", "ear box",
            "down, up, up, down, up, down, down, up"),
      pickUp("p21", "stick1", "ear box", "bundle of twigs"),
      visit("p24", "clueseen6", "jars on the shelf"),
      dials("p23", "lock6", "coloropen6", "tin box", "3, 8, 6, 7"),
      pickUp("p23", "tor1", "tin box", "torch"),
      // The torch on the twig bundle in stick1's window gives stick2.
      use("p33", "tor1", "board1", "bundle of twigs", "torch"),
      pickUp("p33", "stick2", "bundle of twigs", "twig with the wax plug"),
      visit("p26", "clueseen7", "almanac"),
      dials("p19", "lock7", "coloropen7", "weather box", "sun, cloud, rain"),
      pickUp("p19", "tor2", "weather box", "clay lamp"),
      // The lamp under the waxed twig in stick2's window gives the crank, stick3.
      use("p34", "tor2", "board2", "waxed twig", "clay lamp"),
      pickUp("p34", "stick3", "waxed twig", "crank"),
      // The key, then the crank, in the root gate: clueseen8 under its slab.
      use("p28", "key1", "anim4", "root gate", "key"),
      use("p28", "stick3", "anim4", "root gate", "crank"),
      visit("p28", "clueseen8", "root gate", "three pip faces"),
      dials("p29", "lock8", "coloropen8", "pip box", "3, 8, 5 pips"),
      pickUp("p29", "ring1", "pip box", "brass ring"),
      // The ring on the front door ends the game.
      use("p30", "ring1", "anim5", "round front door", "ring"),
      endIn("p30", "round front door", "meadow"),
  };
  return g;
}

}  // namespace pogwarren
