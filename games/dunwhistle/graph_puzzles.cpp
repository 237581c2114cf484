#include "graph_puzzles.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace dunwhistle {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kTweenSeconds = 0.3;
// The swap board takes input again 1 ms after its 0.3 s tween has ended.
constexpr double kSwapSettleMs = 301;

// A node or token: a container whose origin is its centre.
class Piece : public lw::Container {
 public:
  Piece(std::string name, std::string base, double size) : lw::Container(std::move(name)) {
    addChild(
        std::make_shared<lw::Art>("base", std::move(base), lw::Rect::of(-size / 2, -size / 2, size, size)));
  }
};

std::shared_ptr<lw::Art> sign(std::string name, const std::string& symbol, double size,
                              lw::Point centre = {}) {
  auto a = std::make_shared<lw::Art>(std::move(name), symbol,
                             lw::Rect::of(centre.x - size / 2, centre.y - size / 2, size, size));
  a->setInputEnabled(false);
  a->setVisible(!symbol.empty());
  return a;
}

bool same(double value, int answer) {
  return !std::isnan(value) && value == double(answer);
}

}  // namespace

GraphLayout swapLayout() {
  // Two 3 by 3 grids on a 5 by 5 lattice, meeting at node 17 in the middle: the first grid
  // (nodes 1 to 8) up and left, the second (9 to 16) down and right.
  static constexpr int kCell[18][2] = {{0, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2},
                                       {2, 1}, {1, 1}, {1, 2}, {4, 2}, {4, 3}, {4, 4},
                                       {3, 4}, {2, 4}, {3, 2}, {3, 3}, {2, 3}, {2, 2}};
  // The board is drawn on a 66 px lattice with 34 px round it; it stands a little smaller, its
  // right column's badges well inside the stage's right edge and its cut-away top right corner
  // round the menu button.
  constexpr double kStep = 62, kScale = kStep / 66;
  constexpr double kLeft = 440, kTop = 42;
  GraphLayout l;
  l.board = lw::Rect::of(kLeft, kTop, 332 * kScale, 332 * kScale);
  l.boardArt = "dunwhistle/gp_board_swap.svg";
  l.nodeSize = 56;
  l.tokenSize = 50;
  // The badge, a finger's size, stands off the token's lower right, outside its sign and clear
  // of the banner band above the top row; its sign is 28 px across.
  l.badgeSize = 35;
  l.badgeAt = {25, 25};
  l.nodes.resize(18);
  for (int n = 1; n <= 17; ++n) l.nodes[n] = {kLeft + (34 + kCell[n][0] * 66) * kScale, kTop + (34 + kCell[n][1] * 66) * kScale};
  l.valueArt = {"", "dunwhistle/gp_sun.svg", "dunwhistle/gp_moon.svg"};
  l.rewardAt = l.nodes[17];
  return l;
}

GraphLayout slideLayout() {
  // Three rings round the hub 21: the inner diamond 3, 14, 4, 13; the middle ring through 2, 15,
  // 5 and 12; the outer ring through 1, 16, 6 and 11, each outer node beside its middle one.
  static constexpr int kUnit[22][2] = {{0, 0},  {0, -3},  {0, -2},  {0, -1}, {0, 1}, {0, 2},
                                       {0, 3},  {-3, -3}, {-2, -2}, {2, 2},  {3, 3}, {-3, 0},
                                       {-2, 0}, {-1, 0},  {1, 0},   {2, 0},  {3, 0}, {-3, 3},
                                       {-2, 2}, {2, -2},  {3, -3},  {0, 0}};
  // The board stands below the banner band and a finger's width clear of the menu button.
  GraphLayout l;
  l.board = lw::Rect::of(270.5, 52, 439, 336);
  l.boardArt = "dunwhistle/gp_board_slide.svg";
  l.nodeSize = 48;
  l.tokenSize = 44;
  l.badgeSize = l.tokenSize * 0.4;
  l.badgeAt = {l.tokenSize * 0.36, -l.tokenSize * 0.36};
  l.nodes.resize(22);
  for (int n = 1; n <= 21; ++n) l.nodes[n] = {490.0 + kUnit[n][0] * 64, 220.0 + kUnit[n][1] * 48};
  l.valueArt = {"dunwhistle/gp_sun.svg", "dunwhistle/gp_leaf.svg", "dunwhistle/gp_wave.svg",
                "dunwhistle/gp_flame.svg"};
  l.rewardAt = l.nodes[21];
  // The stones' goal is the crate's clue: until its hatch is open, each badge is sealed.
  l.coveredBadgeArt = "dunwhistle/gp_badge_sealed.svg";
  // And the words say so, on a strip under the board's card, left of the board.
  l.coveredWords = "Its goal is on a note";
  l.coveredWordsBox = lw::Rect::of(22, 380, 210, 22);
  return l;
}

// --- The shared board ------------------------------------------------------------------------

GraphPuzzle::GraphPuzzle(std::string name, int nodes, int tokens, GraphLayout layout,
                         std::string reward, RewardFactory makeReward)
    : lw::Clip(std::move(name), kEndFrame),
      nodes_(nodes),
      tokens_(tokens),
      layout_(std::move(layout)) {
  const GraphLayout& l = layout_;
  place(1, kEndFrame, [l] { return std::make_shared<lw::Art>("board", l.boardArt, l.board); });
  for (int n = 1; n <= nodes; ++n) {
    place(1, kEndFrame, [l, n] {
      auto p = std::make_shared<Piece>("a" + std::to_string(n), "dunwhistle/gp_node.svg", l.nodeSize);
      p->setPosition(l.nodes[n].x, l.nodes[n].y);
      p->addChild(sign("sign", "", l.nodeSize * 0.42));
      return p;
    });
  }
  for (int k = 1; k <= tokens; ++k) {
    place(1, kUnlockFrame, [l, k] {
      auto p = std::make_shared<Piece>("b" + std::to_string(k), "dunwhistle/gp_token.svg", l.tokenSize);
      p->setPosition(l.nodes[k].x, l.nodes[k].y);
      p->addChild(sign("sign", "", l.tokenSize * 0.62));
      // The token's answer: a sign in a ring at its edge.
      p->addChild(sign("ring", "dunwhistle/gp_badge.svg", l.badgeSize, l.badgeAt));
      p->addChild(sign("want", "", l.badgeSize * 0.8, l.badgeAt));
      return p;
    });
  }
  if (!l.coveredWords.empty()) {
    place(1, kUnlockFrame, [l] {
      auto c = std::make_shared<lw::Container>("covered_words");
      c->addChild(std::make_shared<lw::Art>("strip", "dunwhistle/clue_card.svg", l.coveredWordsBox));
      auto t = std::make_shared<lw::TextField>("words", l.coveredWordsBox, l.coveredWords, 18, 0x3a2418);
      t->setBold(true);
      t->setAlign(lw::TextField::Align::Center);
      c->addChild(t);
      c->setInputEnabled(false);
      c->setVisible(false);
      return c;
    });
  }
  // The solved board lights up, then shows the reward where the board's middle was.
  place(kLockFrame, kUnlockFrame, [l] {
    auto a = std::make_shared<lw::Art>("shine", "dunwhistle/gp_shine.svg", l.board);
    a->setInputEnabled(false);
    a->setAlpha(0);
    return a;
  });
  place(kEndFrame, kEndFrame, [makeReward, l, reward] {
    auto r = makeReward();
    r->setName(reward);
    r->setPosition(l.rewardAt.x, l.rewardAt.y);
    return r;
  });

  setFrameAction(1, [this] {
    stop();
    setUp();
    if (GraphHost* h = host(); h && h->graphFlag(solvedFlag())) stopAt(kEndFrame);
  });
  setFrameAction(kLockFrame, [this] {
    if (GraphHost* h = host()) h->graphMouseDisable();
  });
  for (int f = kLockFrame; f <= kUnlockFrame; ++f) {
    auto step = [this, f] {
      if (auto* shine = childByName("shine")) shine->setAlpha(0.12 * (f - 1));
      if (f == kUnlockFrame) {
        if (GraphHost* h = host()) h->graphMouseEnable();
      } else if (f == kLockFrame) {
        if (GraphHost* h = host()) h->graphMouseDisable();
      }
    };
    setFrameAction(f, step);
  }
  setFrameAction(kEndFrame, [this, reward] {
    stop();
    // Every node shows its sign once the board is solved.
    for (int n = 1; n <= nodes_; ++n) {
      if (auto* a = node(n)) {
        if (auto* c = lw::asContainer(a))
          if (auto* s = c->childByName("sign")) s->setAlpha(1);
      }
    }
    if (GraphHost* h = host())
      if (auto* r = childByName(reward)) h->graphOffer(r);
  });
}

GraphHost* GraphPuzzle::host() const {
  return dynamic_cast<GraphHost*>(parent());
}

lw::DisplayObject* GraphPuzzle::node(int n) const {
  return childByName("a" + std::to_string(n));
}

lw::DisplayObject* GraphPuzzle::token(int k) const {
  return childByName("b" + std::to_string(k));
}

void GraphPuzzle::showValue(lw::DisplayObject& t) const {
  auto* c = lw::asContainer(&t);
  if (!c) return;
  auto* s = dynamic_cast<lw::Art*>(c->childByName("sign"));
  if (!s) return;
  double v = t.get("ans");
  int i = std::isnan(v) ? -1 : int(v);
  bool has = i >= 0 && i < int(layout_.valueArt.size()) && !layout_.valueArt[i].empty();
  s->setVisible(has);
  if (has) s->setSymbol(layout_.valueArt[i]);
}

void GraphPuzzle::tweenTo(lw::DisplayObject& t, int n, std::function<void()> onComplete) {
  lw::TweenSpec spec;
  spec.to = {{"x", layout_.nodes[n].x}, {"y", layout_.nodes[n].y}};
  spec.seconds = kTweenSeconds;
  spec.onComplete = std::move(onComplete);
  lw::runtime().tween(t, std::move(spec));
}

void GraphPuzzle::later(double ms, std::function<void()> fn) {
  // Tied to the board: when the scene was left in the meantime, the board is gone from the
  // display and the call is dropped.
  lw::runtime().setTimeout(ms, std::move(fn), shared_from_this());
}

void GraphPuzzle::shake(lw::DisplayObject& t, int n) {
  // Each shake has its number: a later shake or a move takes the token over from it.
  const double was = t.get("shakeRun");
  const double run = (std::isnan(was) ? 0 : was) + 1;
  t.set("shakeRun", run);
  t.set("shakeT", 0);
  const lw::Point rest = layout_.nodes[n];
  std::weak_ptr<lw::DisplayObject> weak = t.weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{"shakeT", 1}};
  spec.seconds = kShakeSeconds;
  spec.ease = lw::Ease::Linear;
  spec.onUpdate = [weak, rest, run](double p) {
    auto o = weak.lock();
    if (!o || o->get("shakeRun") != run) return;
    o->setPosition(rest.x + 5 * std::sin(p * 6 * std::numbers::pi) * (1 - p), rest.y);
  };
  spec.onComplete = [weak, rest, run] {
    auto o = weak.lock();
    if (o && o->get("shakeRun") == run) o->setPosition(rest.x, rest.y);
  };
  lw::runtime().tween(t, std::move(spec));
}

void GraphPuzzle::stopShake(lw::DisplayObject& t) {
  t.set("shakeRun", t.get("shakeRun") + 1);
}

// --- The swap board --------------------------------------------------------------------------

SwapGraphPuzzle::SwapGraphPuzzle(RewardFactory makeReward)
    : GraphPuzzle("swapgraph", swapgraph::kNodes, swapgraph::kTokens, swapLayout(), "rect3",
                  std::move(makeReward)) {}

void SwapGraphPuzzle::setUp() {
  using namespace swapgraph;
  glow_ = lw::GlowFilter{0xFFFFFF, 1, 10, 10, 2, 2, false, false};
  tempArr.assign(1, 0);
  tempArr1.assign(1, 0);
  selected_.reset();
  other_.reset();
  selectedNode_ = targetNode_ = 0;
  for (int n = 1; n <= kNodes; ++n) {
    auto* a = node(n);
    a->set("num", n);
    a->set("val", avalArr[n]);
    a->set("ans", aansArray[n]);
    auto* s = dynamic_cast<lw::Art*>(static_cast<lw::Container*>(a)->childByName("sign"));
    const std::string& art = layout().valueArt[aansArray[n]];
    s->setVisible(!art.empty());
    if (!art.empty()) s->setSymbol(art);
    s->setAlpha(0.45);
  }
  for (int k = 1; k <= kTokens; ++k) {
    auto* b = token(k);
    b->set("num", k);
    b->set("ans", bansArray[k]);
    showValue(*b);
    auto* want = dynamic_cast<lw::Art*>(static_cast<lw::Container*>(b)->childByName("want"));
    want->setSymbol(layout().valueArt[ansArray[k]]);
    want->setVisible(true);
    b->setHandCursor(true);
    b->on(lw::EventType::Press, "ballClickFunc", [this](const lw::Event& e) { ballClickFunc(e); });
  }
}

lw::DisplayObject* SwapGraphPuzzle::tokenOn(int n) const {
  for (int k = 1; k <= swapgraph::kTokens; ++k)
    if (auto* b = token(k); b && int(b->get("num")) == n) return b;
  return nullptr;
}

void SwapGraphPuzzle::tempclear() {
  for (std::size_t i = 1; i < tempArr.size(); ++i) {
    if (auto* a = node(tempArr[i])) {
      a->setFilters({});
      a->off(lw::EventType::Press, "moveFunc1");
      a->setHandCursor(false);
    }
  }
  for (std::size_t i = 1; i < tempArr1.size(); ++i) {
    if (auto* b = token(tempArr1[i])) {
      b->off(lw::EventType::Press, "moveFunc");
      b->on(lw::EventType::Press, "ballClickFunc",
            [this](const lw::Event& e) { ballClickFunc(e); });
    }
  }
  tempArr.resize(1);
  tempArr1.resize(1);
}

void SwapGraphPuzzle::highlight(int n) {
  if (auto* a = node(n)) a->setFilters({glow_});
}

void SwapGraphPuzzle::ballClickFunc(const lw::Event& e) {
  using namespace swapgraph;
  auto* t = e.currentTarget;
  if (!t || moving()) return;
  tempclear();
  selected_ = t->shared_from_this();
  int s = int(t->get("num"));
  selectedNode_ = s;
  if (s != kCrossing) {
    for (int n : sArray[s]) {
      if (node(n)->get("val") == 0) {
        direct(*t, n);
        return;
      }
    }
    return;
  }
  for (int n : sArray[kCrossing]) {
    highlight(n);
    auto* a = node(n);
    if (a->get("val") == 0) {
      tempArr.push_back(n);
      a->setHandCursor(true);
      a->on(lw::EventType::Press, "moveFunc1", [this](const lw::Event& ev) { moveFunc1(ev); });
    } else if (auto* u = tokenOn(n)) {
      tempArr.push_back(n);
      tempArr1.push_back(int(u->name().size() > 1 ? std::stoi(u->name().substr(1)) : 0));
      u->off(lw::EventType::Press, "ballClickFunc");
      u->on(lw::EventType::Press, "moveFunc", [this](const lw::Event& ev) { moveFunc(ev); });
    }
  }
}

void SwapGraphPuzzle::direct(lw::DisplayObject& t, int n) {
  setChildInputEnabled(false);
  selected_ = t.shared_from_this();
  targetNode_ = n;
  tweenTo(t, n);
  later(kSwapSettleMs, [this] { resetFunc(); });
}

void SwapGraphPuzzle::moveFunc1(const lw::Event& e) {
  auto* a = e.currentTarget;
  auto t = selected_.lock();
  if (!a || !t || moving()) return;
  a->off(lw::EventType::Press, "moveFunc1");
  tempclear();
  direct(*t, int(a->get("num")));
}

void SwapGraphPuzzle::moveFunc(const lw::Event& e) {
  auto* u = e.currentTarget;
  auto t = selected_.lock();
  if (!u || !t || moving()) return;
  setChildInputEnabled(false);
  tempclear();
  other_ = u->shared_from_this();
  targetNode_ = int(u->get("num"));
  tweenTo(*t, targetNode_);
  tweenTo(*u, int(t->get("num")));
  later(kSwapSettleMs, [this] { resetFunc1(); });
}

void SwapGraphPuzzle::resetFunc() {
  auto t = selected_.lock();
  setChildInputEnabled(true);
  if (!t) return;
  int s = int(t->get("num"));
  int n = targetNode_;
  t->set("num", n);
  t->set("ans", node(n)->get("ans"));
  showValue(*t);
  node(n)->set("val", 1);
  node(s)->set("val", 0);
  checkFunc();
}

void SwapGraphPuzzle::resetFunc1() {
  tempclear();
  setChildInputEnabled(true);
  auto t = selected_.lock();
  auto u = other_.lock();
  if (!t || !u) return;
  int s = int(t->get("num"));
  t->set("num", targetNode_);
  u->set("num", s);
  double tv = t->get("ans");
  t->set("ans", u->get("ans"));
  u->set("ans", tv);
  showValue(*t);
  showValue(*u);
  checkFunc();
}

void SwapGraphPuzzle::checkFunc() {
  for (int k = 1; k <= swapgraph::kTokens; ++k)
    if (!same(token(k)->get("ans"), swapgraph::ansArray[k])) return;
  if (GraphHost* h = host()) h->graphSetFlag("star3Hitted");
  playFrom(kLockFrame);
}

// --- The slide board -------------------------------------------------------------------------

SlideGraphPuzzle::SlideGraphPuzzle(RewardFactory makeReward)
    : GraphPuzzle("slidegraph", slidegraph::kNodes, slidegraph::kTokens, slideLayout(), "rect2",
                  std::move(makeReward)) {}

void SlideGraphPuzzle::setUp() {
  using namespace slidegraph;
  for (int n = 1; n <= kNodes; ++n) {
    auto* a = node(n);
    a->set("num", n);
    a->set("val", valArr[n]);
    a->set("ans", n < kHub ? double(aansArr[n]) : kNone);
    auto* s = dynamic_cast<lw::Art*>(static_cast<lw::Container*>(a)->childByName("sign"));
    s->setVisible(n < kHub);
    if (n < kHub) s->setSymbol(layout().valueArt[aansArr[n]]);
    s->setAlpha(0.45);
  }
  for (int k = 1; k <= kTokens; ++k) {
    auto* b = token(k);
    b->set("pos", k);
    b->set("ans", bansArr[k]);
    showValue(*b);
    b->set("shakeRun", 0);
    b->setHandCursor(true);
    b->on(lw::EventType::Click, "b_click_func", [this](const lw::Event& e) { b_click_func(e); });
  }
  showBadges();
}

void SlideGraphPuzzle::showBadges() {
  // Before the clue, each badge is sealed: the goal cannot be read before it counts. The hatch
  // that sets the clue opens in this scene, so a tap looks again.
  const bool shown = goalShown();
  for (int k = 1; k <= slidegraph::kTokens; ++k) {
    auto* want = dynamic_cast<lw::Art*>(static_cast<lw::Container*>(token(k))->childByName("want"));
    want->setSymbol(shown ? layout().valueArt[slidegraph::ansArr[k]] : layout().coveredBadgeArt);
    want->setVisible(true);
  }
  if (auto* words = childByName("covered_words")) words->setVisible(!shown);
}

void SlideGraphPuzzle::b_click_func(const lw::Event& e) {
  auto* t = e.currentTarget;
  if (!t || moving()) return;
  showBadges();
  int s = int(t->get("pos"));
  for (int n : slidegraph::posArr[s]) {
    if (node(n)->get("val") != 0) continue;
    setChildInputEnabled(false);
    stopShake(*t);
    std::weak_ptr<SlideGraphPuzzle> self =
        std::static_pointer_cast<SlideGraphPuzzle>(shared_from_this());
    std::weak_ptr<lw::DisplayObject> tok = t->shared_from_this();
    tweenTo(*t, n, [self, tok, s, n] {
      auto p = self.lock();
      auto b = tok.lock();
      // A board that was left while the token slid is no longer shown: nothing to settle.
      if (!p || !b || !p->onStage()) return;
      p->resetfunc(*b, s, n);
    });
    return;
  }
  // Nowhere to go: the stone shakes in its place (it is not selected, and nothing moves).
  shake(*t, s);
}

bool SlideGraphPuzzle::goalShown() const {
  GraphHost* h = host();
  return h && h->graphFlag("clueseen6");
}

void SlideGraphPuzzle::resetfunc(lw::DisplayObject& t, int from, int to) {
  setChildInputEnabled(true);
  t.set("pos", to);
  node(to)->set("val", 1);
  node(from)->set("val", 0);
  t.set("ans", node(to)->get("ans"));
  showValue(t);
  checkFunc();
}

void SlideGraphPuzzle::checkFunc() {
  for (int k = 1; k <= slidegraph::kTokens; ++k)
    if (!same(token(k)->get("ans"), slidegraph::ansArr[k])) return;
  GraphHost* h = host();
  if (!h) return;
  if (!goalShown()) {
    // The right position with the goal still sealed: the board holds, and says so.
    for (int k = 1; k <= slidegraph::kTokens; ++k)
      shake(*token(k), int(token(k)->get("pos")));
    h->graphPlaySound(kRattleSound);
    return;
  }
  h->graphSetFlag("star1Hitted");
  h->graphRemoveItem("paper2");
  playFrom(kLockFrame);
}

}  // namespace dunwhistle
