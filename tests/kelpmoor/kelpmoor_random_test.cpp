// A seeded random player: from a few points of the play it clicks whatever takes a press, drags
// bar items onto the scene's clips or anywhere, presses and releases at random, and waits; after
// every step it checks what must always hold.

#include "harness/random_play.h"
#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

int countNamed(const lw::DisplayObject& o, std::string_view name) {
  int n = o.name() == name ? 1 : 0;
  if (auto* c = lw::asContainer(&o)) {
    for (auto& k : c->children()) n += countNamed(*k, name);
  }
  return n;
}

class RandomPlayer : public Kelpmoor {
 protected:
  void randomPlay(unsigned seed, int steps) {
    player.run(seed, steps, [&](int step) { check(step); });
  }

 private:
  // Flags only go forward; counters match their placed pieces; the bar holds each item once and
  // only taken items, the board aside; there is never more than one board.
  void check(int step) {
    ASSERT_NO_FATAL_FAILURE(player.checkFlagsGoForward(step));
    ASSERT_NO_FATAL_FAILURE(
        player.checkCounters({{"hittedNum1", "rect"}, {"hittedNum2", "round"}, {"hittedNum3", "stick"}}, step));
    ASSERT_NO_FATAL_FAILURE(player.checkBar({"board"}, step));
    ASSERT_LE(countNamed(game(), "board"), 1) << "two boards at step " << step;
  }

  lw::test::RandomPlay player{h, game()};
};

TEST_F(RandomPlayer, FromTheStart) {
  play();
  randomPlay(20261223, 3000);
}

TEST_F(RandomPlayer, AroundTheBoardWindow) {
  play();
  tiles();
  seaGlass();
  baitBox();
  strongbox();
  randomPlay(7, 2000);
}

TEST_F(RandomPlayer, AroundTheHatchAndTheLastLocks) {
  play();
  tiles();
  seaGlass();
  baitBox();
  strongbox();
  board();
  game().Var.flag("clueseen6") = true;
  hammer();
  game().Var.flag("clueseen7") = true;
  open(kSeaChest);
  randomPlay(13, 2000);
}

}  // namespace
}  // namespace kelpmoor::test
