// What the tools know of Dunwhistle. Its two graph boards are played with moves found from their
// own tables, from the board as it stands on a fresh entry (a board keeps no unsolved state).
#include <string>

#include "engine/game_timeline.h"
#include "graph_puzzles.h"
#include "graph_solver.h"
#include "playthrough.h"
#include "shell/game_catalog.h"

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

// Solves the row's board in its scene: enters the scene afresh from the row's room, then presses
// the tokens the moves name (a slide board's tokens are clicked).
bool solveBoard(Player& p, const lw::engine::Step& row) {
  const std::string& board = row.target;
  const bool slide = board == "slidegraph";
  if (!p.goTo(row.via) || !p.goTo(row.scene)) return false;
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
}

}  // namespace

GameProfile dunwhistleProfile() {
  GameProfile d;
  d.name = "dunwhistle";
  d.slot = shell::gameNamed(d.name)->slot;
  d.solve = solveBoard;
  d.removals = {
      {"paper2", "star1Hitted"},  // the solved slide board takes the second note
      {"paper1", "coloropen1"},   // the sea chest takes the first note as it opens
      {"ball1", "coloropen8"},    // the strongbox takes the globe as it opens
  };
  return d;
}

}  // namespace lw::monkey
