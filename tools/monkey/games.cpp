// What the tools know of each game: its slot, its playthrough in the order of play, and the
// items that a rule takes out of the bar without a Hitted flag. Every game adds itself here.
#include <string_view>
#include <sys/stat.h>

#include "harness/harness.h"
#include "playthrough.h"

namespace lw::monkey {

#ifdef LATCHWORK_MONKEY_DUNWHISTLE
GameProfile dunwhistleProfile();
#endif

namespace {

std::vector<GameProfile> makeGames() {
  std::vector<GameProfile> out;
  const std::string bin = lw::test::Harness::binDir();

  // The engine's fixture game: two rooms' worth of close-ups and no end.
  GameProfile fixture;
  fixture.name = "fixture";
  fixture.slot = 1;
  fixture.moduleDir = bin + "/engine-test-modules";
  fixture.finishes = false;
  fixture.steps = {
      pickUp("p5", "rect1"),
      visit("p6", "clueseen1"),
  };
  out.push_back(std::move(fixture));

  // Kelpmoor, along its order of play.
  GameProfile kelp;
  kelp.name = "kelpmoor";
  kelp.slot = 1;
  kelp.steps = {
      // The tiles in the hearth's panel give num2, the sea-glass in the tide wheel num3.
      pickUp("p7", "rect1"), pickUp("p8", "rect2"), pickUp("p9", "rect3"), pickUp("p10", "rect4"),
      use("p11", "rect1", "anim1"), use("p11", "rect2", "anim1"), use("p11", "rect3", "anim1"),
      use("p11", "rect4", "anim1"), pickUp("p11", "num2"),
      pickUp("p12", "round1"), pickUp("p13", "round2"), pickUp("p14", "round3"),
      pickUp("p15", "round4"),
      use("p16", "round1", "anim2"), use("p16", "round2", "anim2"), use("p16", "round3", "anim2"),
      use("p16", "round4", "anim2"), pickUp("p16", "num3"),
      // The dice crate's clue opens the bait box: num1.
      visit("p5", "clueseen1"), dials("p6", "lock_num1", "coloropen1"), pickUp("p6", "num1"),
      // The paper and the tin's clue, and the chalk slate, open the strongbox: num4.
      pickUp("p17", "paper1"), box("p17", "cluebox.box1", "clueseen2"), visit("p18", "clueseen3"),
      dials("p27", "lock_num4", "coloropen2"), pickUp("p27", "num4"),
      // The four numbers on the board, in its window (the first number pressed may place itself).
      use("p36", "num1", "board.open1"), use("p36", "num2", "board.open1"),
      use("p36", "num3", "board.open1"), use("p36", "num4", "board.open1"),
      // The weather board opens the barometer: the torch lights the lamp.
      visit("p24", "clueseen4"), dials("p29", "lock_tor1", "coloropen4"), pickUp("p29", "tor1"),
      use("p26", "tor1", "anim3"), visit("p26", "clueseen5"),
      dials("p25", "lock_ball1", "coloropen5"), pickUp("p25", "ball1"),
      use("p28", "ball1", "anim4"), visit("p28", "clueseen6"),
      dials("p19", "lock_hammer1", "coloropen6"), pickUp("p19", "hammer1"),
      // The pegs into the hatch, then the hammer.
      pickUp("p20", "stick1"), pickUp("p21", "stick2"), pickUp("p22", "stick3"),
      pickUp("p23", "stick4"),
      use("p30", "stick1", "anim5"), use("p30", "stick2", "anim5"), use("p30", "stick3", "anim5"),
      use("p30", "stick4", "anim5"), use("p30", "hammer1", "anim5"), visit("p30", "clueseen7"),
      // The ring set in the board opens its panels: clueseen8.
      dials("p31", "lock_ring1", "coloropen7"), pickUp("p31", "ring1"),
      use("p36", "ring1", "board.open1"), visit("p36", "clueseen8"),
      // The gull coffer gives the key; the key opens the front door.
      dials("p32", "lock_key1", "coloropen8"), pickUp("p32", "key1"),
      use("p33", "key1", "anim6"), endIn("p33"),
  };
  kelp.removals = {
      {"paper1", "coloropen2"},  // the strongbox takes the paper as it opens
  };
  out.push_back(std::move(kelp));

#ifdef LATCHWORK_MONKEY_DUNWHISTLE
  out.push_back(dunwhistleProfile());
#endif

  // Pogwarren, along its order of play.
  GameProfile pog;
  pog.name = "pogwarren";
  pog.slot = 3;
  pog.steps = {
      // The tiles on the tile board give num1, the pebbles on the pebble board num2.
      pickUp("p5", "rect1"), pickUp("p6", "rect2"), pickUp("p7", "rect3"), pickUp("p8", "rect4"),
      use("p9", "rect1", "anim1"), use("p9", "rect2", "anim1"), use("p9", "rect3", "anim1"),
      use("p9", "rect4", "anim1"), pickUp("p9", "num1"),
      pickUp("p10", "round1"), pickUp("p11", "round2"), pickUp("p12", "round3"),
      pickUp("p13", "round4"),
      use("p14", "round1", "anim2"), use("p14", "round2", "anim2"), use("p14", "round3", "anim2"),
      use("p14", "round4", "anim2"), pickUp("p14", "num2"),
      // The sampler's digits open the strongbox: paper1.
      visit("p15", "clueseen1"), dials("p17", "lock1", "coloropen1"), pickUp("p17", "paper1"),
      // The tin beside the chest, and the paper, spell the chest: num3.
      box("p27", "tin.box1", "clueseen2"), dials("p27", "lock2", "coloropen2"),
      pickUp("p27", "num3"),
      // The moon window opens the moon box: num4.
      visit("p18", "clueseen3"), dials("p16", "lock3", "coloropen3"), pickUp("p16", "num4"),
      // The four numbers on the number board; it shows its panel on the next entry.
      use("p20", "num1", "anim3.open1"), use("p20", "num2", "anim3.open2"),
      use("p20", "num3", "anim3.open3"), use("p20", "num4", "anim3.open4"),
      reenter("p20", "p3", "clueseen4"),
      dials("p25", "lock4", "coloropen4"), pickUp("p25", "key1"),
      visit("p22", "clueseen5"), dials("p21", "lock5", "coloropen5"), pickUp("p21", "stick1"),
      visit("p24", "clueseen6"), dials("p23", "lock6", "coloropen6"), pickUp("p23", "tor1"),
      // The torch on the twig bundle in stick1's window gives stick2.
      use("p33", "tor1", "board1"), pickUp("p33", "stick2"),
      visit("p26", "clueseen7"), dials("p19", "lock7", "coloropen7"), pickUp("p19", "tor2"),
      // The lamp under the waxed twig in stick2's window gives the crank, stick3.
      use("p34", "tor2", "board2"), pickUp("p34", "stick3"),
      // The key, then the crank, in the root gate: clueseen8 under its slab.
      use("p28", "key1", "anim4"), use("p28", "stick3", "anim4"), visit("p28", "clueseen8"),
      dials("p29", "lock8", "coloropen8"), pickUp("p29", "ring1"),
      // The ring on the front door ends the game.
      use("p30", "ring1", "anim5"), endIn("p30"),
  };
  pog.removals = {
      {"paper1", "coloropen2"},  // the chest takes the paper back as it opens
      {"stick1", "stick2Taken"},  // the bundle is spent once its twig was taken
      {"stick2", "stick3Taken"},  // the waxed twig is spent once the crank was taken
  };
  out.push_back(std::move(pog));

  // The shell's probe module: no engine, so only the shell's and the unload checks apply.
  GameProfile probe;
  probe.name = "shell-probe";
  probe.slot = 1;
  probe.moduleDir = bin + "/shell-test-modules";
  probe.finishes = false;
  out.push_back(std::move(probe));

  return out;
}

}  // namespace

const std::vector<GameProfile>& games() {
  static const std::vector<GameProfile> all = makeGames();
  return all;
}

std::string moduleFileOf(const GameProfile& g) {
  const std::string dir = g.moduleDir.empty() ? lw::test::Harness::moduleDir() : g.moduleDir;
  return dir + "/Game" + std::to_string(g.slot) + ".so";
}

bool built(const GameProfile& g) {
  struct stat st{};
  return ::stat(moduleFileOf(g).c_str(), &st) == 0;
}

const GameProfile* gameNamed(std::string_view name) {
  for (const auto& g : games())
    if (g.name == name) return &g;
  return nullptr;
}

}  // namespace lw::monkey
