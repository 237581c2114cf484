#pragma once

// Kelpmoor played through the harness with the real module file Game1: only the player's
// controls (hotspots, arrows, back, pick-ups, dials, the tin, drags from the bar, the close
// button), on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace kelpmoor::test {

using lw::engine::GameTimeline;
using lw::test::Harness;

// The close-ups of each room, in the order of its hotspots (hit1 .. hit29).
inline const std::array<std::vector<int>, 3> kRooms = {{
    {25, 8, 11, 21, 7, 20, 26, 31, 33, 15},
    {10, 29, 18, 13, 27, 22, 14, 16, 24, 30},
    {12, 28, 32, 19, 9, 23, 5, 6, 17},
}};
inline constexpr int kFirstHotspot[3] = {1, 11, 21};

// The room and hotspot that open a close-up, or {0, 0}.
inline std::pair<int, int> openerOf(int scene) {
  for (int r = 0; r < 3; ++r) {
    const auto& row = kRooms[std::size_t(r)];
    for (std::size_t j = 0; j < row.size(); ++j)
      if (row[j] == scene) return {r + 1, kFirstHotspot[r] + int(j)};
  }
  return {0, 0};
}

// The dial locks as the clues spell them: scene, clip, targets, reward.
struct Lock {
  int scene;
  const char* name;
  std::vector<int> targets;
  const char* reward;
};
inline const Lock kBaitBox{6, "lock_num1", {4, 3, 2, 1}, "num1"};
inline const Lock kStrongbox{27, "lock_num4", {1, 2, 3, 4, 5, 1}, "num4"};
inline const Lock kBarometer{29, "lock_tor1", {1, 3, 2}, "tor1"};
inline const Lock kTideClock{25, "lock_ball1", {1, 2, 3, 4}, "ball1"};
inline const Lock kToolLocker{19, "lock_hammer1", {3, 8, 5, 7}, "hammer1"};
inline const Lock kSeaChest{31, "lock_ring1", {3, 1, 4, 2}, "ring1"};
inline const Lock kGullCoffer{32, "lock_key1", {3, 1, 4, 2}, "key1"};

class Kelpmoor : public ::testing::Test {
 protected:
  Kelpmoor() { loader = &h.loadModule("Game1"); }

  GameTimeline& game() const {
    auto* g = dynamic_cast<GameTimeline*>(loader->content());
    if (!g) throw std::runtime_error("Game1 is not loaded");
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
  // Game over -> play again -> instructions -> the first room of a new play.
  void playAgain() {
    h.advance(2);
    h.press("playAgain");
    h.advance(2);
    h.press("nextbtn");
    h.advance(2);
    ASSERT_EQ(scene(), "p1");
  }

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
  bool inBar(std::string_view item) const { return game().invMc1 && game().invMc1->childByName(item); }
  int countInBar(std::string_view item) const {
    if (!game().invMc1) return 0;
    const auto& kids = game().invMc1->children();
    return int(std::count_if(kids.begin(), kids.end(), [&](const auto& c) { return c->name() == item; }));
  }
  lw::DisplayObject& barItem(std::string_view item) const {
    if (!inBar(item)) throw std::runtime_error(std::string(item) + " is not in the bar");
    return *game().invMc1->childByName(item);
  }
  std::size_t mark() const { return h.sounds().size(); }

  // Walks to a scene with the player's controls: back to the room, the arrows, the hotspot.
  void go(int target) {
    const int here = std::stoi(scene().substr(1));
    if (here == target) return;
    if (here >= 36) throw std::runtime_error("go: close the zoom window first");
    if (here > 3) h.click("back_btn");
    const int room = target <= 3 ? target : openerOf(target).first;
    while (std::stoi(scene().substr(1)) < room) h.click("right_btn");
    while (std::stoi(scene().substr(1)) > room) h.click("left_btn");
    if (target > 3) h.press(inScene("hit" + std::to_string(openerOf(target).second)));
    ASSERT_EQ(scene(), "p" + std::to_string(target));
  }

  // Presses an item lying in the scene (or revealed there) and waits for it to be filed.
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

  // Drags a bar item over the middle of a target (a dotted path from the root) and lets go.
  void drop(std::string_view item, std::string_view target) {
    h.drag(barItem(item), inScene(target).stageBounds().center());
  }
  void use(std::string_view item, std::string_view target, double ms) {
    drop(item, target);
    h.advance(ms);
  }

  // Turns each dial of the lock in this scene until it shows its target.
  void setDials(const Lock& l) {
    // A lock whose last dials already stand on target opens before they are touched.
    for (std::size_t i = 0; i < l.targets.size() && clip(l.name).currentFrame() == 1; ++i) {
      // Held: the press that opens the lock takes its dials off the frame.
      auto d = std::static_pointer_cast<lw::Clip>(clip(std::string(l.name) + ".d" + std::to_string(i + 1)).shared_from_this());
      for (int guard = 0; d->currentFrame() != l.targets[i] && d->onStage() && guard < 20; ++guard) h.press(*d);
    }
  }
  void open(const Lock& l) {
    go(l.scene);
    setDials(l);
    h.advance(1000);
    take(l.reward);
  }

  // Opens the board window by pressing a bar item, as a player does.
  void openBoardWith(std::string_view item) {
    h.click(barItem(item));
    ASSERT_EQ(scene(), "p36");
  }
  void closeWindow() {
    h.press(inScene("closebtn"));
    h.advance(600);
  }

  // --- The steps of a play, in the order the game is completed ----------------------------------

  void tiles() {
    takeIn(7, "rect1");
    takeIn(8, "rect2");
    takeIn(9, "rect3");
    takeIn(10, "rect4");
    go(11);
    for (const char* r : {"rect1", "rect2", "rect3", "rect4"}) use(r, "anim1", 100);
    h.advance(800);
    take("num2");
  }
  void seaGlass() {
    takeIn(12, "round1");
    takeIn(13, "round2");
    takeIn(14, "round3");
    takeIn(15, "round4");
    go(16);
    for (const char* r : {"round1", "round2", "round3", "round4"}) use(r, "anim2", 100);
    h.advance(800);
    take("num3");
  }
  void baitBox() {
    go(5);
    open(kBaitBox);
  }
  void strongbox() {
    takeIn(17, "paper1");
    h.click(inScene("cluebox.box1"));
    h.advance(300);
    go(18);
    open(kStrongbox);
  }
  // The first number pressed in a play before any window was closed goes on the board at once.
  void board() {
    openBoardWith("num2");
    for (const char* n : {"num1", "num3", "num4"}) use(n, "board.open1", 100);
    closeWindow();
  }
  void torch() {
    go(24);
    open(kBarometer);
    go(26);
    use("tor1", "anim3", 1200);
  }
  void glassFloat() {
    open(kTideClock);
    go(28);
    use("ball1", "anim4", 3500);
  }
  void hammer() { open(kToolLocker); }
  void pegs() {
    takeIn(20, "stick1");
    takeIn(21, "stick2");
    takeIn(22, "stick3");
    takeIn(23, "stick4");
    go(30);
    for (const char* s : {"stick1", "stick2", "stick3", "stick4"}) use(s, "anim5", 100);
    use("hammer1", "anim5", 4500);
  }
  void ring() {
    open(kSeaChest);
    openBoardWith("board");
    use("ring1", "board.open1", 4000);
    closeWindow();
  }
  void key() {
    open(kGullCoffer);
    go(33);
    use("key1", "anim6", 1800);
    h.advance(600);
  }
  void wholePlay() {
    tiles();
    seaGlass();
    baitBox();
    strongbox();
    board();
    torch();
    glassFloat();
    hammer();
    pegs();
    ring();
    key();
  }

  Harness h;
  lw::ModuleLoader* loader = nullptr;
};

}  // namespace kelpmoor::test
