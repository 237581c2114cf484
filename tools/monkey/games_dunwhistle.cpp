// Dunwhistle's playthrough. Its two graph boards are played with moves found from their own
// tables, from the board as it stands on a fresh entry (a board keeps no unsolved state).
#include <string>

#include "engine/game_timeline.h"
#include "graph_puzzles.h"
#include "graph_solver.h"
#include "playthrough.h"

namespace lw::monkey {

namespace {

using dunwhistle::test::GraphBoard;
using dunwhistle::test::GraphMove;

GraphBoard swapBoard() {
  using namespace dunwhistle::swapgraph;
  return GraphBoard{sArray, aansArray, bansArray, ansArray, kNodes, kCrossing};
}

GraphBoard slideBoard() {
  using namespace dunwhistle::slidegraph;
  std::vector<int> values(aansArr.begin(), aansArr.end());
  values.push_back(-1);  // the hub has no value
  return GraphBoard{posArr, values, bansArr, ansArr, kHub, 0};
}

// Solves the board `board` in `scene`: enters the scene afresh from `room`, then presses the
// tokens the moves name (a slide board's tokens are clicked).
Step graph(std::string scene, std::string room, std::string board, std::string flag, bool slide) {
  Step s;
  s.what = "solve " + board + " in " + scene;
  s.done = [flag](const lw::engine::GameTimeline& g) { return g.Var.has(flag) && g.Var.flag(flag); };
  s.act = [=](Player& p) {
    if (!p.goTo(room) || !p.goTo(scene)) return false;
    static const std::vector<GraphMove> swapMoves = dunwhistle::test::solveGraph(swapBoard());
    static const std::vector<GraphMove> slideMoves = dunwhistle::test::solveGraph(slideBoard());
    const char* field = slide ? "pos" : "num";
    auto tokenOn = [&](int node) -> lw::DisplayObject* {
      for (int k = 1;; ++k) {
        auto* t = p.find(board + ".b" + std::to_string(k));
        if (!t) return nullptr;
        if (int(t->get(field)) == node) return t;
      }
    };
    for (const GraphMove& m : slide ? slideMoves : swapMoves) {
      auto* t = tokenOn(m.node);
      if (!t) return false;
      if (slide) {
        if (!p.app().clickOn(*t)) return false;
      } else {
        if (!p.app().pressOn(*t)) return false;
        p.app().release(p.app().rt().pointer());
        if (m.second) {
          auto* node = p.find(board + ".a" + std::to_string(m.second));
          if (!node) return false;
          auto* target = node->get("val") == 0 ? node : tokenOn(m.second);
          if (!target || !p.app().pressOn(*target)) return false;
          p.app().release(p.app().rt().pointer());
        }
      }
      p.app().wait(301);
    }
    return true;
  };
  return s;
}

}  // namespace

GameProfile dunwhistleProfile() {
  GameProfile d;
  d.name = "dunwhistle";
  d.slot = 2;
  d.steps = {
      // Four tiles on the tile board: the first note.
      pickUp("p5", "rect1"), pickUp("p6", "rect2"), pickUp("p7", "rect3"), pickUp("p8", "rect4"),
      use("p9", "rect1", "anim1"), use("p9", "rect2", "anim1"), use("p9", "rect3", "anim1"),
      use("p9", "rect4", "anim1"), pickUp("p9", "paper1"),
      // Three stones into the standing stone: the second note.
      pickUp("p19", "round1"), pickUp("p20", "round2"), pickUp("p21", "round3"),
      use("p22", "round1", "round_mc"), use("p22", "round2", "round_mc"),
      use("p22", "round3", "round_mc"), pickUp("p22", "paper2"),
      // The signal table's clue and the swap board.
      visit("p11", "clueseen9"), graph("p11", "p3", "swapgraph", "star3Hitted", false),
      // The chain of locks, each opened with what the last one showed. A lock or an animation
      // whose end sets a clue sets it again on the next entry, should the player have left
      // before the end.
      dials("p12", "lock9", "coloropen9"), visit("p12", "clueseen2"),
      dials("p13", "lock2", "coloropen2"), visit("p13", "clueseen3"),
      dials("p14", "lock3", "coloropen3"), visit("p14", "clueseen4"),
      dials("p15", "lock4", "coloropen4"), visit("p15", "clueseen5"),
      dials("p16", "lock5", "coloropen5"), pickUp("p16", "axe1"),
      // The axe breaks the hatch; then the slide board, which takes the second note.
      use("p17", "axe1", "anim2"), visit("p17", "clueseen6"),
      graph("p17", "p3", "slidegraph", "star1Hitted", true),
      dials("p18", "lock6", "coloropen6"), pickUp("p18", "cap1"),
      // The clay pot's clue, then the sea chest: the first note goes, the globe comes.
      box("p20", "box1", "clueseen1"), dials("p10", "lock1", "coloropen1"), pickUp("p10", "ball1"),
      // The birch box's clue, then the horn locker: the copper cap.
      box("p19", "box2", "clueseen7"), dials("p23", "lock7", "coloropen7"), pickUp("p23", "cap2"),
      // The wind globe seen near: its clasp, then the two caps.
      box("p29", "box3", "tf3"), use("p29", "cap1", "board2"), use("p29", "cap2", "board2"),
      visit("p29", "clueseen8"),
      // The strongbox: the globe goes, the key comes; the key in the gate ends the game.
      dials("p24", "lock8", "coloropen8"), pickUp("p24", "key1"),
      use("p25", "key1", "anim3.boy1"), endIn("p25"),
  };
  d.removals = {
      {"paper2", "star1Hitted"},  // the solved slide board takes the second note
      {"paper1", "coloropen1"},   // the sea chest takes the first note as it opens
      {"ball1", "coloropen8"},    // the strongbox takes the globe as it opens
  };
  return d;
}

}  // namespace lw::monkey
