// A seeded storm of presses, clicks, drags and waits anywhere on the screen, in every scene, with
// the game's own invariants checked as it goes: progress only moves forward, no board counts past
// its pieces, and once things settle the game takes input again.

#include <functional>
#include <random>

#include "dunwhistle_test_support.h"

namespace dunwhistle::test {
namespace {

class RandomInput : public DunwhistleTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInput, PlaysOnWithoutBreakingItsInvariants) {
  startPlay();
  std::mt19937 rng(GetParam());
  auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  auto point = [&] { return lw::Point{double(uni(0, 799)), double(uni(0, 479))}; };
  std::vector<std::string> controls = {"back_btn", "left_btn", "right_btn", "closebtn"};
  for (int k = 1; k <= 22; ++k) controls.push_back("hit" + std::to_string(k));
  std::vector<std::string> wasSet;
  auto names = game().Var.names();
  for (int step = 0; step < 2000 && scene() != "gover"; ++step) {
    switch (uni(0, 10)) {
      case 0: {
        // Walk on as a player would: a hotspot, an arrow, a back or close button in view.
        std::vector<lw::DisplayObject*> ways;
        for (const auto& n : controls)
          if (auto* o = h.find(n); o && o->shown() && h.reachable(*o)) ways.push_back(o);
        if (!ways.empty()) h.click(*ways[std::size_t(uni(0, int(ways.size()) - 1))]);
        break;
      }
      case 1: {
        // Tap something that listens: an item lying about, a dial, a box, a token.
        std::vector<lw::DisplayObject*> live;
        std::function<void(lw::DisplayObject&)> walk = [&](lw::DisplayObject& o) {
          if (o.shown() &&
              (o.hasListeners(lw::EventType::Press) || o.hasListeners(lw::EventType::Click)))
            live.push_back(&o);
          if (o.isContainer())
            for (auto& c : static_cast<lw::Container&>(o).children()) walk(*c);
        };
        walk(game());
        std::erase_if(live, [&](lw::DisplayObject* o) { return !h.reachable(*o); });
        if (!live.empty()) h.click(*live[std::size_t(uni(0, int(live.size()) - 1))]);
        if (uni(0, 30) == 0) game().Var.flag("clueseen" + std::to_string(uni(1, 9))) = true;
        break;
      }
      case 2:
      case 3:
        h.click(point());
        break;
      case 4:
        h.press(point());
        h.advance(uni(0, 400));
        h.release(point());
        break;
      case 5: {
        // Drag whatever is in the bar somewhere.
        auto& inv = game().barItems;
        if (inv.size() > 1 && !game().inputLocked()) {
          auto item = inv[std::size_t(uni(1, int(inv.size()) - 1))];
          if (item && item->shown() && h.reachable(*item)) h.drag(*item, point());
        }
        break;
      }
      case 6:
        h.move(point());
        break;
      case 7:
        if (uni(0, 20) == 0) h.leave();
        break;
      default:
        h.advance(uni(1, 700));
    }
    // Flags only go forward and counters stay within their boards.
    for (const auto& n : wasSet) ASSERT_TRUE(flag(n)) << n << " went back at step " << step;
    wasSet.clear();
    for (const auto& n : names)
      if (game().Var.typeOf(n) == lw::engine::VarStore::Type::Boolean && n != "Pause" && flag(n))
        wasSet.push_back(n);
    ASSERT_LE(number("hittedNum1"), 4);
    ASSERT_LE(number("hittedNum2"), 3);
  }
  // Once everything has played out, the game takes input again (or has ended).
  h.leave();
  h.advance(5000);
  if (scene() != "gover") {
    EXPECT_FALSE(game().inputLocked()) << "in " << scene();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace dunwhistle::test
