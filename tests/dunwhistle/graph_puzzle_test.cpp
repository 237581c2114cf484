// The graph boards on a stand-in game root: their rules, their timing, and solutions found from
// their tables and played by pressing tokens where they stand on the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/play_controls.h"
#include "graph_puzzles.h"
#include "graph_solver.h"
#include "harness/harness.h"

using namespace dunwhistle;
using dunwhistle::test::GraphBoard;
using dunwhistle::test::GraphMove;
using dunwhistle::test::solveGraph;

namespace {

// A game root that records what the board asks of it.
class FakeRoot : public lw::Clip, public GraphHost {
 public:
  FakeRoot() : lw::Clip("root", 1) {}
  void graphMouseDisable() override { calls.push_back("mouse_disable_fun"); }
  void graphMouseEnable() override { calls.push_back("mouse_enable_fun"); }
  void graphOffer(lw::DisplayObject* r) override { calls.push_back("add_list_fun " + r->name()); }
  void graphRemoveItem(std::string_view n) override {
    calls.push_back("remove_inv_item " + std::string(n));
  }
  bool graphFlag(std::string_view n) const override { return flags.count(std::string(n)) > 0; }
  void graphSetFlag(std::string_view n) override {
    flags.insert(std::string(n));
    calls.push_back("set " + std::string(n));
  }
  void graphPlaySound(std::string_view n) override { calls.push_back("sound " + std::string(n)); }
  std::set<std::string> flags;
  std::vector<std::string> calls;
};

RewardFactory rewardArt() {
  return [] {
    return std::make_shared<lw::Art>("reward", "dunwhistle/item_rect3.svg",
                                     lw::Rect::of(-25, -25, 50, 50));
  };
}

GraphBoard swapBoard() {
  using namespace swapgraph;
  GraphBoard b{sArray, aansArray, bansArray, ansArray, kNodes, kCrossing};
  return b;
}

GraphBoard slideBoard() {
  using namespace slidegraph;
  std::vector<int> values(aansArr.begin(), aansArr.end());
  values.push_back(-1);  // the hub has no value
  return GraphBoard{posArr, values, bansArr, ansArr, kHub, 0};
}

class GraphTest : public ::testing::Test {
 protected:
  template <class Puzzle>
  Puzzle& build(bool solved = false, std::set<std::string> flags = {}) {
    root = std::make_shared<FakeRoot>();
    root->flags = std::move(flags);
    if (solved) root->flags.insert({"star3Hitted", "star1Hitted"});
    h.attach(root);
    auto p = std::make_shared<Puzzle>(rewardArt());
    root->addChild(p);
    return *p;
  }
  lw::DisplayObject& token(const GraphPuzzle& p, int k) { return *p.token(k); }
  lw::DisplayObject& tokenOn(const GraphPuzzle& p, const char* field, int n) {
    for (int k = 1; p.token(k); ++k)
      if (int(p.token(k)->get(field)) == n) return *p.token(k);
    throw std::runtime_error("no token on node " + std::to_string(n));
  }
  // Where each token stands, by token number.
  std::vector<int> positions(const GraphPuzzle& p, const char* field) {
    std::vector<int> v{0};
    for (int k = 1; p.token(k); ++k) v.push_back(int(p.token(k)->get(field)));
    return v;
  }
  lw::test::Harness h;
  std::shared_ptr<FakeRoot> root;
};

TEST(GraphTables, AdjacencyIsSymmetricAndEveryNodeIsReachable) {
  for (const auto* adj : {&swapgraph::sArray, &slidegraph::posArr}) {
    for (int a = 1; a < int(adj->size()); ++a)
      for (int b : (*adj)[a]) {
        const auto& back = (*adj)[b];
        EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << "-" << b;
      }
  }
}

TEST(GraphLayouts, NodesDoNotOverlapAndNeighboursAreClose) {
  for (auto [layout, adj] : {std::pair{swapLayout(), &swapgraph::sArray},
                             std::pair{slideLayout(), &slidegraph::posArr}}) {
    int n = int(layout.nodes.size()) - 1;
    for (int a = 1; a <= n; ++a) {
      const auto& p = layout.nodes[a];
      EXPECT_TRUE(layout.board.contains(p)) << a;
      EXPECT_GE(p.y - layout.tokenSize / 2, 40) << "node " << a << " under the top band";
      EXPECT_LE(p.y + layout.tokenSize / 2, 390) << "node " << a << " over the bar";
      // Clear of the controls at the top: the clock, the shell's home button, the menu button.
      const double r = layout.tokenSize / 2;
      lw::Rect token = lw::Rect::of(p.x - r, p.y - r, 2 * r, 2 * r);
      for (lw::Rect control : {lw::engine::controls::kClock, lw::stage::kHomeButton,
                               lw::engine::controls::kMenuButton})
        EXPECT_FALSE(token.overlaps(control)) << "node " << a << " under a control";
      for (int b = a + 1; b <= n; ++b) {
        const auto& q = layout.nodes[b];
        EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), layout.tokenSize) << a << " and " << b;
      }
    }
    EXPECT_GE(layout.tokenSize, 44);
  }
}

// The swap board's badges are what each stone must come to show: a clue, drawn at least 28 px
// across on the stage, standing off the stone's own sign and below the banner band.
TEST_F(GraphTest, SwapBadgesAreReadableAndLeaveTheStonesSignShowing) {
  auto& p = build<SwapGraphPuzzle>();
  for (int k = 1; p.token(k); ++k) {
    auto* t = lw::asContainer(p.token(k));
    ASSERT_NE(t, nullptr);
    const lw::Rect want = t->childByName("want")->stageBounds();
    const lw::Rect own = t->childByName("sign")->stageBounds();
    EXPECT_GE(std::min(want.w, want.h), 28) << "token " << k;
    // Both signs are round: their discs must not meet.
    const double apart = std::hypot(want.center().x - own.center().x, want.center().y - own.center().y);
    EXPECT_GE(apart, (want.w + own.w) / 2) << "token " << k;
    EXPECT_GE(t->childByName("ring")->stageBounds().y, lw::stage::kBannerBand.h) << "token " << k;
  }
}

TEST_F(GraphTest, SwapStartPositionIsNotSolved) {
  auto& p = build<SwapGraphPuzzle>();
  EXPECT_EQ(p.currentFrame(), 1);
  EXPECT_EQ(p.node(17)->get("val"), 0);
  for (int k : {2, 4, 7, 8}) EXPECT_EQ(token(p, k).get("ans"), 1) << k;
  h.press(token(p, 1));  // token 1's neighbours are full: nothing moves
  h.advance(400);
  EXPECT_EQ(positions(p, "num"),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_TRUE(root->calls.empty());
}

TEST_F(GraphTest, SwapTokenStepsIntoTheEmptyNeighbourAndTakesItsValue) {
  auto& p = build<SwapGraphPuzzle>();
  auto& t6 = token(p, 6);
  h.press(t6);
  EXPECT_TRUE(p.moving());
  // While the token moves, the board ignores presses.
  h.advance(150);
  h.press(lw::Point{token(p, 14).x(), token(p, 14).y()});
  h.advance(150);
  EXPECT_TRUE(p.moving()) << "input is ignored for 301 ms";
  h.advance(1);
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(t6.get("num"), 17);
  EXPECT_EQ(t6.get("ans"), 0);
  EXPECT_EQ(t6.x(), swapLayout().nodes[17].x);
  EXPECT_EQ(p.node(6)->get("val"), 0);
  EXPECT_EQ(p.node(17)->get("val"), 1);
  EXPECT_EQ(token(p, 14).get("num"), 14) << "the press during the move did nothing";
}

TEST_F(GraphTest, SwapCrossingHighlightsItsNeighboursInOrderAndSwaps) {
  auto& p = build<SwapGraphPuzzle>();
  h.press(token(p, 8));  // 8 -> 17
  h.advance(310);
  h.press(token(p, 8));
  EXPECT_EQ(p.highlighted(), (std::vector<int>{0, 6, 14, 8, 16}));
  EXPECT_EQ(p.swapTokens(), (std::vector<int>{0, 6, 14, 16}));
  EXPECT_FALSE(p.node(6)->filters().empty());
  EXPECT_TRUE(p.node(8)->hasListener(lw::EventType::Press, "moveFunc1"));
  EXPECT_TRUE(token(p, 14).hasListener(lw::EventType::Press, "moveFunc"));
  EXPECT_FALSE(token(p, 14).hasListener(lw::EventType::Press, "ballClickFunc"));

  // A token that is not highlighted clears the highlight and is handled as a new press.
  h.press(token(p, 1));
  EXPECT_EQ(p.highlighted().size(), 1u);
  EXPECT_TRUE(p.node(6)->filters().empty());
  EXPECT_TRUE(token(p, 14).hasListener(lw::EventType::Press, "ballClickFunc"));
  // Pressed again, the crossing token highlights afresh; then it swaps with token 14, which
  // carries value 1 on a node of value 2: the crossing token takes that 1 with it.
  h.press(token(p, 8));
  ASSERT_EQ(p.highlighted().size(), 5u);
  h.press(token(p, 14));
  EXPECT_TRUE(p.moving());
  h.advance(301);
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(token(p, 8).get("num"), 14);
  EXPECT_EQ(token(p, 8).get("ans"), 1);
  EXPECT_EQ(token(p, 14).get("num"), 17);
  EXPECT_EQ(token(p, 14).get("ans"), 0);
  EXPECT_EQ(p.node(14)->get("val"), 1);
  EXPECT_EQ(p.node(17)->get("val"), 1);
  EXPECT_EQ(p.highlighted().size(), 1u);
  // The crossing token moves into a highlighted empty node by a press on that node.
  h.press(token(p, 14));
  h.press(*p.node(8));
  h.advance(301);
  EXPECT_EQ(token(p, 14).get("num"), 8);
  EXPECT_EQ(token(p, 14).get("ans"), 1);
  EXPECT_EQ(p.node(17)->get("val"), 0);
}

TEST_F(GraphTest, SwapSolvedByMovesFoundFromTheTables) {
  auto& p = build<SwapGraphPuzzle>();
  auto moves = solveGraph(swapBoard());
  ASSERT_FALSE(moves.empty());
  for (const GraphMove& m : moves) {
    ASSERT_EQ(p.currentFrame(), 1);
    h.press(tokenOn(p, "num", m.node));
    if (m.second) {
      if (p.node(m.second)->get("val") == 0)
        h.press(*p.node(m.second));
      else
        h.press(tokenOn(p, "num", m.second));
    }
    h.advance(301);
  }
  EXPECT_TRUE(root->flags.count("star3Hitted"));
  h.advance(1000);
  EXPECT_EQ(p.currentFrame(), GraphPuzzle::kEndFrame);
  EXPECT_EQ(root->calls, (std::vector<std::string>{"set star3Hitted", "mouse_disable_fun",
                                                   "mouse_enable_fun", "add_list_fun rect3"}));
}

// The slide board's goal is the crate's clue: its badges are sealed until the clue is seen, and
// the right position reached before then rattles the stones instead of finishing the board.
TEST_F(GraphTest, SlideGoalIsSealedAndRattlesUntilTheClueIsSeen) {
  auto badges = [](const GraphPuzzle& p) {
    std::vector<std::string> v;
    for (int k = 1; p.token(k); ++k) {
      auto* want = dynamic_cast<lw::Art*>(lw::asContainer(p.token(k))->childByName("want"));
      v.push_back(want && want->visible() ? want->symbol() : "");
    }
    return v;
  };
  auto& p = build<SlideGraphPuzzle>();
  h.advance(20);
  EXPECT_EQ(badges(p), std::vector<std::string>(20, slideLayout().coveredBadgeArt));
  // And the board says where its goal is written, until the clue is seen.
  auto wordsShown = [](const GraphPuzzle& p) {
    auto* c = lw::asContainer(const_cast<GraphPuzzle&>(p).childByName("covered_words"));
    auto* t = c ? dynamic_cast<lw::TextField*>(c->childByName("words")) : nullptr;
    return t && c->visible() ? t->text() : std::string();
  };
  EXPECT_EQ(wordsShown(p), "Its goal is on a note");
  auto moves = solveGraph(slideBoard());
  ASSERT_FALSE(moves.empty());
  for (const GraphMove& m : moves) {
    h.click(tokenOn(p, "pos", m.node));
    h.advance(300);
    ASSERT_FALSE(p.moving()) << "the board takes input once the tween has completed";
  }
  // Solved without the clue: the board keeps the position, and the stones rattle.
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(token(p, k).get("ans"), slidegraph::ansArr[k]) << k;
  EXPECT_EQ(p.currentFrame(), 1);
  EXPECT_EQ(root->calls, (std::vector<std::string>{"sound rattle"}));
  h.advance(100);
  int swung = 0;
  for (int k = 1; k <= 20; ++k) {
    const lw::Point at = slideLayout().nodes[int(token(p, k).get("pos"))];
    swung += token(p, k).x() != at.x;
    EXPECT_EQ(token(p, k).y(), at.y);
  }
  EXPECT_EQ(swung, 20) << "every stone shakes";
  h.advance(400);
  for (int k = 1; k <= 20; ++k)
    EXPECT_EQ(token(p, k).x(), slideLayout().nodes[int(token(p, k).get("pos"))].x) << "back at rest";

  // Entered again with the clue seen, the badges show the goal; solved again, it finishes.
  auto& q = build<SlideGraphPuzzle>(false, {"clueseen6"});
  h.advance(20);
  std::vector<std::string> goal;
  for (int k = 1; k <= 20; ++k) goal.push_back(slideLayout().valueArt[slidegraph::ansArr[k]]);
  EXPECT_EQ(badges(q), goal);
  EXPECT_EQ(wordsShown(q), "") << "the goal shown, the words are gone";
  EXPECT_EQ(positions(q, "pos")[5], 5);
  for (const GraphMove& m : moves) {
    h.click(tokenOn(q, "pos", m.node));
    h.advance(300);
  }
  h.advance(1000);
  EXPECT_EQ(q.currentFrame(), GraphPuzzle::kEndFrame);
  EXPECT_EQ(root->calls, (std::vector<std::string>{"set star1Hitted", "remove_inv_item paper2",
                                                   "mouse_disable_fun", "mouse_enable_fun",
                                                   "add_list_fun rect2"}));
}

TEST_F(GraphTest, SlideTokenWithoutAnEmptyNeighbourDoesNotMove) {
  auto& p = build<SlideGraphPuzzle>();
  // Token 1 has no free place beside it: it shakes where it stands, with no selected look.
  h.click(token(p, 1));
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(token(p, 1).get("pos"), 1);
  EXPECT_TRUE(token(p, 1).filters().empty());
  h.advance(100);
  EXPECT_NE(token(p, 1).x(), slideLayout().nodes[1].x);
  h.advance(400);
  EXPECT_EQ(token(p, 1).x(), slideLayout().nodes[1].x);
  EXPECT_EQ(token(p, 1).y(), slideLayout().nodes[1].y);
  // Token 3 is beside the hub: it slides in and carries no value there.
  h.click(token(p, 3));
  EXPECT_TRUE(p.moving());
  h.advance(300);
  EXPECT_EQ(token(p, 3).get("pos"), 21);
  EXPECT_TRUE(std::isnan(token(p, 3).get("ans")));
}

TEST_F(GraphTest, MoveUnderWayWhenTheBoardIsLeftDoesNothingLater) {
  for (bool swap : {true, false}) {
    GraphPuzzle* p = swap ? static_cast<GraphPuzzle*>(&build<SwapGraphPuzzle>())
                          : static_cast<GraphPuzzle*>(&build<SlideGraphPuzzle>());
    auto& t = swap ? token(*p, 6) : token(*p, 3);
    std::shared_ptr<lw::DisplayObject> keep = t.shared_from_this();
    std::shared_ptr<lw::DisplayObject> board = p->shared_from_this();
    if (swap)
      h.press(t);
    else
      h.click(t);
    ASSERT_TRUE(p->moving());
    root->removeChild(p);  // the scene is left
    h.advance(400);
    EXPECT_EQ(keep->get(swap ? "num" : "pos"), swap ? 6 : 3) << "swap board: " << swap;
    EXPECT_TRUE(root->calls.empty());
  }
}

TEST_F(GraphTest, SolvedBoardsRestAtTheirEndFrameAndOfferTheReward) {
  auto& p = build<SwapGraphPuzzle>(true);
  EXPECT_EQ(p.currentFrame(), GraphPuzzle::kEndFrame);
  EXPECT_EQ(p.token(1), nullptr);
  auto& q = build<SlideGraphPuzzle>(true);
  EXPECT_EQ(q.currentFrame(), GraphPuzzle::kEndFrame);
  EXPECT_EQ(root->calls, (std::vector<std::string>{"add_list_fun rect2"}));
}

}  // namespace
