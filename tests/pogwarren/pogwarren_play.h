#pragma once

// Pogwarren played through the harness with the real module file: the fixture that loads Game3
// and the player's steps the tests share (walk to a scene, take an item, drop it, turn dials,
// and each step of the order of play).

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace pogwarren::test {

using lw::engine::GameTimeline;
using lw::test::Harness;

// Which room's hotspot opens each close-up, in hotspot order (hit1 .. hit26).
constexpr std::array<std::array<int, 10>, 3> kRooms = {{
    {27, 7, 10, 25, 17, 15, 8},
    {30, 5, 23, 9, 22, 24, 12, 21, 11},
    {14, 29, 20, 16, 28, 6, 18, 13, 26, 19},
}};
constexpr int kFirstHotspot[3] = {1, 8, 17};

// Where a close-up is opened from: its room and hotspot, or {0, 0}.
inline std::pair<int, int> openerOf(int scene) {
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 10; ++j)
      if (kRooms[r][std::size_t(j)] == scene) return {r + 1, kFirstHotspot[r] + j};
  return {0, 0};
}

// The dial locks: scene, dial targets, reward.
struct Lock {
  int scene;
  const char* name;
  std::vector<int> targets;
  const char* reward;
};
const Lock kPaperLock{17, "lock1", {9, 8, 4}, "paper1"};
const Lock kChestLock{27, "lock2", {3, 2, 4, 3, 1, 4, 3, 2, 2, 1, 4, 2, 2, 3, 1, 4, 1, 1, 2, 4, 3, 2, 4, 3},
                      "num3"};
const Lock kMoonLock{16, "lock3", {1, 2, 3}, "num4"};
const Lock kCupboardLock{25, "lock4", {3, 4, 1, 2}, "key1"};
const Lock kEarLock{21, "lock5", {1, 2, 2, 1, 2, 1, 1, 2}, "stick1"};
const Lock kTinLock{23, "lock6", {3, 8, 6, 7}, "tor1"};
const Lock kWeatherLock{19, "lock7", {1, 2, 3}, "tor2"};
const Lock kPipLock{29, "lock8", {3, 8, 5}, "ring1"};

class Pogwarren : public ::testing::Test {
 protected:
  Pogwarren() { loader = &h.loadModule("Game3"); }

  GameTimeline& game() const {
    auto* g = dynamic_cast<GameTimeline*>(loader->content());
    if (!g) throw std::runtime_error("Game3 is not loaded");
    return *g;
  }
  std::string scene() const { return game().currentFrameLabel(); }
  bool flag(std::string_view name) const { return game().Var.flag(name); }
  double number(std::string_view name) const { return game().Var.number(name); }

  // Title -> the first room, with the bar and the stage wired.
  void play() {
    h.advance(2);
    h.press("playbtn");
    h.advance(2);
    ASSERT_EQ(scene(), "p1");
  }

  // A named child of the root in the current scene.
  lw::DisplayObject& inScene(std::string_view path) const {
    auto* o = game().find(path);
    if (!o) throw std::runtime_error("nothing named " + std::string(path) + " in " + scene());
    return *o;
  }
  lw::Clip& clip(std::string_view path) const {
    auto* c = dynamic_cast<lw::Clip*>(&inScene(path));
    if (!c) throw std::runtime_error(std::string(path) + " is not a clip");
    return *c;
  }
  bool inBar(std::string_view item) const {
    return game().invMc1 && game().invMc1->childByName(item);
  }
  lw::DisplayObject& barItem(std::string_view item) const {
    if (!inBar(item)) throw std::runtime_error(std::string(item) + " is not in the bar");
    return *game().invMc1->childByName(item);
  }
  std::size_t mark() const { return h.sounds().size(); }
  std::vector<std::string> playedSince(std::size_t m) const { return h.played(m); }

  // Walks to a scene with the player's controls: back to the room, arrows to the right room, and
  // the hotspot that opens the close-up.
  void go(int target) {
    const std::string label = scene();
    const int here = std::stoi(label.substr(1));
    if (here == target) return;
    if (here > 3) {
      if (here >= 32) throw std::runtime_error("go: close the zoom window first");
      h.click("back_btn");
    }
    const int room = target <= 3 ? target : openerOf(target).first;
    while (std::stoi(scene().substr(1)) < room) h.click("right_btn");
    while (std::stoi(scene().substr(1)) > room) h.click("left_btn");
    if (target > 3) h.press(inScene("hit" + std::to_string(openerOf(target).second)));
    ASSERT_EQ(scene(), "p" + std::to_string(target));
  }

  // Presses an item lying in the scene (or revealed by a puzzle there) and waits for it to be
  // filed in the bar.
  void take(std::string_view item) {
    ASSERT_FALSE(inBar(item)) << item;
    h.press(h.get(item, &game()));
    h.advance(600);
    ASSERT_TRUE(inBar(item)) << item;
  }
  void takeIn(int where, std::string_view item) {
    go(where);
    take(item);
  }

  // Drags a bar item onto a target in the scene (a dotted path from the root) and lets it go over
  // the target's middle.
  void drop(std::string_view item, std::string_view target) {
    h.drag(barItem(item), inScene(target).stageBounds().center());
  }
  // Drops and waits for whatever the drop plays.
  void use(std::string_view item, std::string_view target, double ms = 4000) {
    drop(item, target);
    h.advance(ms);
  }

  // Turns each dial of the lock in the current scene to its target, then waits for the opening.
  void dial(const std::vector<int>& targets, std::string_view lock) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      auto& d = clip(std::string(lock) + ".d" + std::to_string(i + 1));
      ASSERT_GE(d.totalFrames(), targets[i]) << lock << " d" << i + 1 << " cannot show its target";
      while (d.currentFrame() != targets[i]) h.press(d);
    }
    h.advance(1000);
  }
  void open(const Lock& l) {
    go(l.scene);
    dial(l.targets, l.name);
    take(l.reward);
  }

  // --- The steps of a play, in the order the game is completed --------------------------------

  void tiles() {
    takeIn(5, "rect1");
    takeIn(6, "rect2");
    takeIn(7, "rect3");
    takeIn(8, "rect4");
    go(9);
    for (const char* r : {"rect1", "rect2", "rect3", "rect4"}) use(r, "anim1", 300);
    h.advance(1000);
    take("num1");
  }
  void pebbles() {
    takeIn(10, "round1");
    takeIn(11, "round2");
    takeIn(12, "round3");
    takeIn(13, "round4");
    go(14);
    for (const char* r : {"round1", "round2", "round3", "round4"}) use(r, "anim2", 300);
    h.advance(1000);
    take("num2");
  }
  void paper() {
    go(15);
    open(kPaperLock);
  }
  void chest() {
    go(27);
    h.click(inScene("tin.box1"));
    h.advance(500);
    open(kChestLock);
  }
  void moon() {
    go(18);
    open(kMoonLock);
  }
  void numbers() {
    go(20);
    for (int k = 1; k <= 4; ++k)
      use("num" + std::to_string(k), "anim3.open" + std::to_string(k), 1500);
    go(3);
    go(20);
  }
  void key() { open(kCupboardLock); }
  void bundle() {
    go(22);
    open(kEarLock);
    go(24);
    open(kTinLock);
    h.click(barItem("stick1"));
    ASSERT_EQ(scene(), "p33");
    use("tor1", "board1", 4000);
    take("stick2");
    h.press(inScene("closebtn"));
  }
  void waxedTwig() {
    go(26);
    open(kWeatherLock);
    h.click(barItem("stick2"));
    ASSERT_EQ(scene(), "p34");
    use("tor2", "board2", 1500);
    take("stick3");
    h.press(inScene("closebtn"));
  }
  void gate() {
    go(28);
    use("key1", "anim4", 2000);
    use("stick3", "anim4", 1500);
  }
  void ring() { open(kPipLock); }
  void door() {
    go(30);
    use("ring1", "anim5", 4000);
    h.advance(600);
  }

  Harness h;
  lw::ModuleLoader* loader = nullptr;
};

}  // namespace pogwarren::test
