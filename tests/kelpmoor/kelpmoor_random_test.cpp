// A seeded random player: from a few points of the play it clicks whatever takes a press, drags
// bar items onto the scene's clips or anywhere, presses and releases at random, and waits; after
// every step it checks what must always hold.

#include <map>
#include <random>
#include <set>

#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

// Everything under `o` that the player could press or click now.
void controls(lw::DisplayObject& o, std::vector<lw::DisplayObject*>& out) {
  if (!o.visible()) return;
  if (o.hasListeners(lw::EventType::Press) || o.hasListeners(lw::EventType::Click)) out.push_back(&o);
  if (auto* c = dynamic_cast<lw::Container*>(&o)) {
    for (auto& k : c->children()) controls(*k, out);
  }
}

void clipsOf(lw::Container& c, std::vector<lw::DisplayObject*>& out) {
  for (auto& k : c.children()) {
    auto* clip = dynamic_cast<lw::Clip*>(k.get());
    if (!clip || !clip->visible() || k->name() == "invMc") continue;
    out.push_back(clip);
    clipsOf(*clip, out);
  }
}

int countNamed(const lw::DisplayObject& o, std::string_view name) {
  int n = o.name() == name ? 1 : 0;
  if (auto* c = dynamic_cast<const lw::Container*>(&o)) {
    for (auto& k : c->children()) n += countNamed(*k, name);
  }
  return n;
}

class RandomPlayer : public Kelpmoor {
 protected:
  void randomPlay(unsigned seed, int steps) {
    std::mt19937 rng(seed);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    for (const auto& name : game().Var.names()) {
      if (game().Var.typeOf(name) == lw::engine::VarStore::Type::Boolean) seen[name] = flag(name);
    }
    for (int step = 0; step < steps && !game().gameEnd; ++step) {
      std::vector<lw::DisplayObject*> all;
      controls(game(), all);
      const int kind = int(pick(10));
      if (kind < 6 && !all.empty()) {
        auto* o = all[pick(all.size())];
        if (h.reachable(*o)) h.click(*o);
      } else if (kind < 9 && game().invArr.size() > 1) {
        auto& item = *game().invArr[1 + pick(game().invArr.size() - 1)];
        std::vector<lw::DisplayObject*> targets;
        clipsOf(game(), targets);
        const lw::Point to = targets.empty() ? lw::Point{400, 200} : targets[pick(targets.size())]->stageBounds().center();
        if (h.reachable(item)) h.drag(item, to);
      } else {
        h.press(lw::Point{double(pick(800)), double(pick(480))});
        h.release(lw::Point{double(pick(800)), double(pick(480))});
      }
      h.advance(double(pick(700)));
      ASSERT_NO_FATAL_FAILURE(check(step));
    }
    // Whatever was playing has finished and given the input back.
    h.advance(6000);
    if (!game().gameEnd) {
      EXPECT_FALSE(game().inputLocked());
    }
  }

 private:
  // Flags only go forward; counters match their placed pieces; the bar holds each item once and
  // only taken items; there is never more than one board.
  void check(int step) {
    for (const auto& name : game().Var.names()) {
      if (game().Var.typeOf(name) != lw::engine::VarStore::Type::Boolean || name == "Pause") continue;
      const bool now = flag(name);
      ASSERT_FALSE(seen[name] && !now) << name << " went back at step " << step;
      seen[name] = now;
    }
    for (auto [counter, stem] : {std::pair{"hittedNum1", "rect"}, {"hittedNum2", "round"}, {"hittedNum3", "stick"}}) {
      int placed = 0;
      for (int n = 1; n <= 4; ++n) placed += flag(stem + std::to_string(n) + "Hitted") ? 1 : 0;
      ASSERT_EQ(number(counter), placed) << counter << " at step " << step;
    }
    std::set<std::string> names;
    for (std::size_t i = 1; i < game().invArr.size(); ++i) {
      const std::string& n = game().invArr[i]->name();
      ASSERT_TRUE(names.insert(n).second) << n << " twice in the bar at step " << step;
      if (n != "board") {
        ASSERT_TRUE(flag(n + "Taken")) << n << " in the bar untaken at step " << step;
      }
    }
    ASSERT_LE(countNamed(game(), "board"), 1) << "two boards at step " << step;
  }

  std::map<std::string, bool> seen;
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
