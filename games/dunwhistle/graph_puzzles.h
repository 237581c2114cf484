#pragma once

// The two graph puzzles of the signal tower: boards of numbered nodes joined by a fixed adjacency
// table, with tokens that step from node to node along the edges. A token carries a value; the
// board is solved when every token's value equals that token's entry in the answer table.
//
// SwapGraphPuzzle: two 3 by 3 grids that share the corner node 17. A token steps into the empty
// neighbour of its node; the token on node 17 may also trade places with a token on one of the
// four neighbours of node 17.
// SlideGraphPuzzle: three rings around a centre node 21; a clicked token slides into its empty
// neighbour.
//
// Both follow the puzzle clip protocol: rest frame 1, lock frame 2, unlock frame 7, end frame 8,
// where the reward child is offered. Nodes are the children a1..aN, tokens b1..bM. Their numbers
// live in the objects' number properties, so that what a player sees is also what a test reads:
// nodes carry "num" (their number), "val" (1 occupied, 0 empty) and "ans" (their value); tokens
// carry "num" (swap board) or "pos" (slide board), the node they stand on, and "ans", their value.
// A value that is absent (node 21 of the slide board, and a token standing there) is NaN, which
// equals no answer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace dunwhistle {

// What a graph puzzle asks of the game root it stands on (its parent).
class GraphHost {
 public:
  virtual ~GraphHost() = default;
  virtual void graphMouseDisable() = 0;
  virtual void graphMouseEnable() = 0;
  virtual void graphOffer(lw::DisplayObject* reward) = 0;
  virtual void graphRemoveItem(std::string_view name) = 0;
  virtual bool graphFlag(std::string_view name) const = 0;
  virtual void graphSetFlag(std::string_view name) = 0;
  virtual void graphPlaySound(std::string_view name) = 0;
};

// Tables, 1-based: index 0 is unused (0), as in the game's own tables.
namespace swapgraph {
inline constexpr int kNodes = 17;
inline constexpr int kTokens = 16;
inline constexpr int kCrossing = 17;
// Initial occupied flag of nodes 1..17.
inline const std::vector<int> avalArr = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
// Node value of nodes 1..17.
inline const std::vector<int> aansArray = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 0};
// Starting value of tokens 1..16.
inline const std::vector<int> bansArray = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1};
// Answer of tokens 1..16.
inline const std::vector<int> ansArray = {0, 1, 2, 1, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2, 1, 1, 1};
// Neighbours of each node, in the order they are searched and highlighted.
inline const std::vector<std::vector<int>> sArray = {
    {},
    {2, 6},            // 1
    {1, 3, 7},         // 2
    {2, 4},            // 3
    {3, 7, 5},         // 4
    {4, 8},            // 5
    {1, 7, 17},        // 6
    {2, 6, 4, 8},      // 7
    {5, 7, 17},        // 8
    {14, 10},          // 9
    {9, 15, 11},       // 10
    {12, 10},          // 11
    {11, 15, 13},      // 12
    {16, 12},          // 13
    {17, 9, 15},       // 14
    {14, 10, 12, 16},  // 15
    {17, 15, 13},      // 16
    {6, 14, 8, 16},    // 17
};
}  // namespace swapgraph

namespace slidegraph {
inline constexpr int kNodes = 21;
inline constexpr int kTokens = 20;
inline constexpr int kHub = 21;
// Initial occupied flag of nodes 1..21.
inline const std::vector<int> valArr = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
// Node value of nodes 1..20; node 21 has none.
inline const std::vector<int> aansArr = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                                         2, 2, 2, 2, 2, 2, 3, 3, 3, 3};
// Starting value of tokens 1..20.
inline const std::vector<int> bansArr = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Answer of tokens 1..20.
inline const std::vector<int> ansArr = {0, 0, 2, 0, 0, 2, 0, 1, 2, 2, 1,
                                        3, 3, 0, 0, 3, 3, 1, 2, 2, 1};
inline const std::vector<std::vector<int>> posArr = {
    {},
    {2, 20, 7},       // 1
    {1, 3, 19, 8},    // 2
    {2, 21, 13, 14},  // 3
    {21, 5, 13, 14},  // 4
    {4, 6, 9, 18},    // 5
    {5, 10, 17},      // 6
    {8, 1, 11},       // 7
    {7, 2, 12},       // 8
    {5, 15, 10},      // 9
    {9, 16, 6},       // 10
    {12, 7, 17},      // 11
    {13, 11, 8, 18},  // 12
    {21, 12, 3, 4},   // 13
    {15, 21, 3, 4},   // 14
    {16, 14, 19, 9},  // 15
    {15, 20, 10},     // 16
    {18, 6, 11},      // 17
    {17, 12, 5},      // 18
    {20, 15, 2},      // 19
    {19, 16, 1},      // 20
    {3, 4, 13, 14},   // 21
};
}  // namespace slidegraph

// Where the boards stand on the stage, and the art of their nodes, tokens and value signs.
struct GraphLayout {
  // Centre of each node 1..N on the stage (index 0 unused).
  std::vector<lw::Point> nodes;
  lw::Rect board;        // the board picture
  std::string boardArt;  // its SVG symbol
  double nodeSize = 56;
  double tokenSize = 48;
  // The small ring on each token with the sign it must come to show: its size and its centre
  // from the token's centre.
  double badgeSize = 19.2;
  lw::Point badgeAt = {17.28, -17.28};
  // The sign of each value (index = value); empty: no sign.
  std::vector<std::string> valueArt;
  // What a badge shows while the board's clue has not been found; empty: the board's badges
  // have no clue to wait for.
  std::string coveredBadgeArt;
  // While the badges are covered: one line of words saying where the goal is written, on a
  // strip of card in `coveredWordsBox`; empty: none.
  std::string coveredWords;
  lw::Rect coveredWordsBox;
  lw::Point rewardAt;  // centre of the reward on the end frame
};

GraphLayout swapLayout();
GraphLayout slideLayout();

// Makes the reward child (an item clip named after the item) for the end frame.
using RewardFactory = std::function<std::shared_ptr<lw::DisplayObject>()>;

// The parts the two boards share: nodes and tokens as children, the highlight, the frames of
// the solved animation and the reward.
class GraphPuzzle : public lw::Clip {
 public:
  static constexpr int kLockFrame = 2;
  static constexpr int kUnlockFrame = 7;
  static constexpr int kEndFrame = 8;

  lw::DisplayObject* node(int n) const;
  lw::DisplayObject* token(int k) const;
  // Whether a move or swap is under way (the board ignores input meanwhile).
  bool moving() const { return !childInputEnabled(); }

 protected:
  GraphPuzzle(std::string name, int nodes, int tokens, GraphLayout layout, std::string reward,
              RewardFactory makeReward);
  GraphHost* host() const;
  // The rest frame's set-up, the kind's own part; then the solved test of the rest frame.
  virtual void setUp() = 0;
  virtual std::string_view solvedFlag() const = 0;
  // Shows a token's value sign after its value changed.
  void showValue(lw::DisplayObject& token) const;
  // Starts a straight 0.3 s tween of a token to a node's centre.
  void tweenTo(lw::DisplayObject& token, int node, std::function<void()> onComplete = {});
  // Runs fn after ms unless the board is no longer on display by then.
  void later(double ms, std::function<void()> fn);
  static constexpr double kShakeSeconds = 0.4;
  // A short side to side shake of a token about its node, which moves nothing; a move of the
  // token ends it.
  void shake(lw::DisplayObject& token, int node);
  void stopShake(lw::DisplayObject& token);
  const GraphLayout& layout() const { return layout_; }
  int nodeCount() const { return nodes_; }
  int tokenCount() const { return tokens_; }

 private:
  int nodes_;
  int tokens_;
  GraphLayout layout_;
};

class SwapGraphPuzzle : public GraphPuzzle {
 public:
  explicit SwapGraphPuzzle(RewardFactory makeReward);

  void ballClickFunc(const lw::Event& e);
  void direct(lw::DisplayObject& t, int n);
  void moveFunc1(const lw::Event& e);
  void moveFunc(const lw::Event& e);
  void resetFunc();
  void resetFunc1();
  void checkFunc();
  void tempclear();

  // The highlighted nodes and the tokens switched to swap mode (1-based; entry 0 unused).
  const std::vector<int>& highlighted() const { return tempArr; }
  const std::vector<int>& swapTokens() const { return tempArr1; }

 protected:
  void setUp() override;
  std::string_view solvedFlag() const override { return "star3Hitted"; }

 private:
  void highlight(int n);
  lw::DisplayObject* tokenOn(int n) const;

  lw::GlowFilter glow_;
  std::vector<int> tempArr{0};
  std::vector<int> tempArr1{0};
  // The selected token and its node; the token it swaps with, or the node it moves into.
  std::weak_ptr<lw::DisplayObject> selected_;
  int selectedNode_ = 0;
  std::weak_ptr<lw::DisplayObject> other_;
  int targetNode_ = 0;
};

class SlideGraphPuzzle : public GraphPuzzle {
 public:
  explicit SlideGraphPuzzle(RewardFactory makeReward);

  void b_click_func(const lw::Event& e);
  void resetfunc(lw::DisplayObject& t, int from, int to);
  void checkFunc();

  // The solved position reached before the clue shakes every stone with the "rattle" cue, as a
  // dial lock does.
  static constexpr const char* kRattleSound = "rattle";
  // Whether the stones' badges show their goal (the clue is seen).
  bool goalShown() const;
  // Each badge shows its stone's goal, or its seal while the clue is not seen.
  void showBadges();

 protected:
  void setUp() override;
  std::string_view solvedFlag() const override { return "star1Hitted"; }
};

}  // namespace dunwhistle
