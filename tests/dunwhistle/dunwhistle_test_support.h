#pragma once

// Dunwhistle loaded from its real module file, played as a person plays it: presses and clicks
// at the on-screen positions of named objects, drags from the bar, time on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "graph_puzzles.h"
#include "graph_solver.h"
#include "harness/game_player.h"

namespace dunwhistle::test {

using lw::test::Harness;

// The back tables: the close-ups of each room, in hotspot order.
inline const lw::test::RoomTable kRooms = {
    std::vector<int>{25, 16, 22, 21, 9, 5}, std::vector<int>{8, 13, 24, 15, 20, 7, 14, 3},
    std::vector<int>{18, 17, 19, 12, 10, 6, 11, 23}};
inline constexpr std::array<int, 3> kFirstHotspot = {1, 7, 15};

// Its own ways to walk, take and drop stand beside the shared player's, which plays stretches of
// the game's order of play.
class DunwhistleTest : public lw::test::GamePlayer {
 protected:
  DunwhistleTest() : GamePlayer("Game2") {}

  lw::Clip& clip(std::string_view path) const { return h.as<lw::Clip>(path); }
  int frameOf(std::string_view path) const { return clip(path).currentFrame(); }

  // Title -> first room.
  void startPlay() {
    h.advance(2);
    h.press("playbtn");
    ASSERT_EQ(scene(), "p1");
    h.advance(2);
  }

  // The room ("p1".."p3") a scene belongs to.
  static int roomOf(int n) { return lw::test::openerOf(kRooms, kFirstHotspot, n).first; }

  // Walks to a scene the way a player does: back to the room, along the rooms, then the hotspot.
  void go(int n) {
    const std::string target = "p" + std::to_string(n);
    if (scene() == target) return;
    if (scene() != "p1" && scene() != "p2" && scene() != "p3") {
      if (scene() == "p27" || scene() == "p28" || scene() == "p29")
        h.press("closebtn");
      else
        h.click("back_btn");
    }
    int want = n <= 3 ? n : roomOf(n);
    ASSERT_NE(want, 0) << target;
    for (int guard = 0; guard < 4 && scene() != "p" + std::to_string(want); ++guard) {
      int at = scene()[1] - '0';
      if (want > at) {
        if (at == 1)
          h.click("right_btn");
        else
          press("hit14");  // the hall's stair door is the only way up to the tower
      } else {
        h.click("left_btn");
      }
    }
    ASSERT_EQ(scene(), "p" + std::to_string(want));
    if (n <= 3) return;
    press("hit" + std::to_string(lw::test::openerOf(kRooms, kFirstHotspot, n).second));
    ASSERT_EQ(scene(), target);
  }

  void press(const std::string& path) { h.press(path); }
  void click(const std::string& path) { h.click(path); }

  // The item in the bar (not a picture of it in the scene).
  lw::DisplayObject& barItem(const std::string& item) const { return h.get("invMc." + item); }
  bool inBar(const std::string& item) const {
    auto& inv = game().barItems;
    return std::any_of(inv.begin() + 1, inv.end(),
                       [&](const auto& i) { return i && i->name() == item; });
  }

  // Picks up an item lying in the current scene (or offered by a puzzle in it) and waits for it
  // to be filed in the bar.
  void take(const std::string& path) {
    h.press(path);
    h.advance(520);
  }
  void takeIn(int scene, const std::string& item) {
    go(scene);
    take(item);
    ASSERT_TRUE(inBar(item)) << item;
  }
  // A lock that is already open offers its reward: the quickest honest way to an item.
  void takeReward(int sceneNumber, const std::string& lock, const std::string& openFlag,
                  const std::string& item) {
    game().Var.flag(openFlag) = true;
    go(sceneNumber);
    take(lock + "." + item);
    ASSERT_TRUE(inBar(item)) << item;
  }
  // Drags a bar item onto a target in the scene.
  void drop(const std::string& item, const std::string& target) {
    h.drag(barItem(item), h.get(target));
    h.advance(520);
  }

  // Presses each dial of a lock until it shows its target (dials start at frame 1).
  void dial(const std::string& lock, const std::vector<int>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
      for (int f = 1; f < targets[i]; ++f) h.press(lock + ".d" + std::to_string(i + 1));
  }
  // Opens a lock and waits for its opening to end.
  void openLock(int scene, const std::string& lock, const std::vector<int>& targets) {
    go(scene);
    dial(lock, targets);
    h.advance(1000);
  }

  // Plays a graph board through the moves found from its tables.
  void playGraph(const std::string& board, const std::vector<GraphMove>& moves, bool slide) {
    const char* field = slide ? "pos" : "num";
    auto tokenOn = [&](int node) -> lw::DisplayObject& {
      for (int k = 1;; ++k) {
        auto* t = h.find(board + ".b" + std::to_string(k));
        if (!t) throw std::runtime_error("no token on node " + std::to_string(node));
        if (int(t->get(field)) == node) return *t;
      }
    };
    for (const GraphMove& m : moves) {
      if (slide) {
        h.click(tokenOn(m.node));
        h.advance(300);
        continue;
      }
      h.press(tokenOn(m.node));
      if (m.second) {
        auto& node = h.get(board + ".a" + std::to_string(m.second));
        if (node.get("val") == 0)
          h.press(node);
        else
          h.press(tokenOn(m.second));
      }
      h.advance(301);
    }
  }
};

inline GraphBoard swapBoardTables() {
  using namespace swapgraph;
  return GraphBoard{sArray, aansArray, bansArray, ansArray, kNodes, kCrossing};
}

inline GraphBoard slideBoardTables() {
  using namespace slidegraph;
  std::vector<int> values(aansArr.begin(), aansArr.end());
  values.push_back(-1);  // the hub has no value
  return GraphBoard{posArr, values, bansArr, ansArr, kHub, 0};
}

}  // namespace dunwhistle::test
