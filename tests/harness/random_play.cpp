/*
 * Plays at random from a seed to reach states that a scripted play would not. Each step of run
 * collects the candidates anew from the live tree, acts on one, lets up to 699 ms pass and calls
 * the caller's check. The check methods are meant to be called from there; checkFlagsGoForward
 * relies on the flag values that run stores in seen_ before its first step.
 */
#include "harness/random_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace lw::test {

namespace {

using engine::VarStore;

// Everything in the tree under `o` that the player could press or click now.
void controls(DisplayObject& o, std::vector<DisplayObject*>& out) {
  // A hidden object rules out its whole subtree, even children that are visible themselves.
  if (!o.visible()) return;
  if (o.hasListeners(EventType::Press) || o.hasListeners(EventType::Click)) out.push_back(&o);
  if (auto* c = lw::asContainer(&o)) {
    for (auto& k : c->children()) controls(*k, out);
  }
}

// The visible clips under `c`, outside the bar: where a dragged item might be dropped.
void clipsOf(Container& c, std::vector<DisplayObject*>& out) {
  for (auto& k : c.children()) {
    auto* clip = dynamic_cast<Clip*>(k.get());
    if (!clip || !clip->visible() || k->name() == "invMc") continue;
    out.push_back(clip);
    clipsOf(*clip, out);
  }
}

}  // namespace

void RandomPlay::run(unsigned seed, int steps, const std::function<void(int step)>& check) {
  std::mt19937 rng(seed);
  // Needs n of at least 1, because n - 1 wraps around at 0; the callers test for empty lists
  // first. All choices draw on one generator, so adding or reordering a pick changes the rest of
  // the play for a given seed.
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  for (const auto& name : game_.Var.names()) {
    if (game_.Var.typeOf(name) == VarStore::Type::Boolean) seen_[name] = flag(name);
  }
  for (int step = 0; step < steps && !game_.gameEnd; ++step) {
    std::vector<DisplayObject*> all;
    controls(game_, all);
    // 0 to 5 clicks a control, 6 to 8 drags a bar item, and 9 presses at one random point and
    // releases at another. A choice without candidates falls through to a later branch.
    const int kind = int(pick(10));
    if (kind < 6 && !all.empty()) {
      auto* o = all[pick(all.size())];
      if (h_.reachable(*o)) h_.click(*o);
    } else if (kind < 9 && game_.barItems.size() > 1) {
      // Entry 0 of barItems is passed over, here and in checkBar, so a size of 1 means there is
      // nothing to drag.
      auto& item = *game_.barItems[1 + pick(game_.barItems.size() - 1)];
      std::vector<DisplayObject*> targets;
      clipsOf(game_, targets);
      const Point to =
          targets.empty() ? Point{400, 200} : targets[pick(targets.size())]->stageBounds().center();
      if (h_.reachable(item)) h_.drag(item, to);
    } else {
      h_.press(Point{double(pick(800)), double(pick(480))});
      h_.release(Point{double(pick(800)), double(pick(480))});
    }
    h_.advance(double(pick(700)));
    ASSERT_NO_FATAL_FAILURE(check(step));
  }
  // Whatever was playing has finished and given the input back.
  h_.advance(6000);
  if (!game_.gameEnd) {
    EXPECT_FALSE(game_.inputLocked());
  }
}

void RandomPlay::checkFlagsGoForward(int step) {
  for (const auto& name : game_.Var.names()) {
    if (game_.Var.typeOf(name) != VarStore::Type::Boolean || name == "Pause") continue;
    const bool now = flag(name);
    // Fails only on a change from true to false. A flag not seen before reads as false in the map
    // and passes.
    ASSERT_FALSE(seen_[name] && !now) << name << " went back at step " << step;
    seen_[name] = now;
  }
}

void RandomPlay::checkCounters(std::initializer_list<std::pair<const char*, const char*>> counters,
                               int step) const {
  for (auto [counter, stem] : counters) {
    int placed = 0;
    // With stem "a", the flags a1Hitted to a4Hitted are read; if two are set, the counter must be
    // 2.
    for (int n = 1; n <= 4; ++n) placed += flag(stem + std::to_string(n) + "Hitted") ? 1 : 0;
    ASSERT_EQ(game_.Var.number(counter), placed) << counter << " at step " << step;
  }
}

void RandomPlay::checkBar(std::initializer_list<std::string_view> untaken, int step) const {
  std::set<std::string> names;
  for (std::size_t i = 1; i < game_.barItems.size(); ++i) {
    const std::string& n = game_.barItems[i]->name();
    // insert reports false for a name already in the set, which reveals a duplicate.
    ASSERT_TRUE(names.insert(n).second) << n << " twice in the bar at step " << step;
    if (std::find(untaken.begin(), untaken.end(), n) == untaken.end()) {
      ASSERT_TRUE(flag(n + "Taken")) << n << " in the bar untaken at step " << step;
    }
  }
}

}  // namespace lw::test
