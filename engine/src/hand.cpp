// The player's hand: picking items up in scenes, dragging them out of the bar, resolving a drop
// against the game's use rules, zoom windows and the tap effect.

#include <algorithm>
#include <cmath>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace lw::engine {

namespace {

constexpr double kCollectAfterMs = 50;
// The look of the selected bar item: a warm ring around it, unlike the hover's inner glow.
lw::GlowFilter selectedLook(std::uint32_t color) {
  return lw::GlowFilter{color, 1, 12, 12, 6, 1, false, false};
}
// The look of an item that fitted nothing, while it shakes: a red ring.
constexpr std::uint32_t kRefusedColor = 0xE0352B;
lw::GlowFilter refusedLook() { return lw::GlowFilter{kRefusedColor, 1, 12, 12, 6, 1, false, false}; }

template <class Fn>
auto guarded(GameTimeline* self, Fn fn) {
  std::weak_ptr<lw::DisplayObject> weak = self->weak_from_this();
  return [weak, fn](auto&&... args) {
    if (auto s = weak.lock()) fn(*static_cast<GameTimeline*>(s.get()), args...);
  };
}

// Every pick-up copy of an item under a clip (a scene never shows two, but a reward and its
// scene copy may meet).
void forEachPickUp(lw::DisplayObject& root, const std::string& name,
                   const std::function<void(lw::DisplayObject&)>& fn) {
  if (root.name() == name && root.hasListener(lw::EventType::Press, "taken_fun")) fn(root);
  if (!root.isContainer()) return;
  auto children = static_cast<lw::Container&>(root).children();  // fn may change the tree
  for (auto& child : children) forEachPickUp(*child, name, fn);
}

}  // namespace

bool ItemNames::isNamed(std::string_view name) const {
  return std::find(names.begin(), names.end(), name) != names.end();
}

int ItemNames::pieceNumber(std::string_view name) const {
  if (stem.empty() || name.size() <= stem.size() || name.substr(0, stem.size()) != stem) return 0;
  std::string_view digits = name.substr(stem.size());
  if (digits.front() == '0' || digits.size() > 3) return 0;
  int k = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    k = k * 10 + (c - '0');
  }
  return k <= count ? k : 0;
}

// The tap effect: a ring that rests invisible at frame 1 and, played from frame 2, widens and
// fades once, ending unseen on its last frame. It never takes input. A press that comes while the
// game's input is locked shows an hourglass in its place, which widens less and fades later, so a
// tap the game cannot take yet reads as "wait" rather than as heard.
std::shared_ptr<lw::Clip> GameTimeline::makeTapEffect(const GameConfig& config) {
  const int frames = std::max(3, config.effectFrames);
  auto effect = std::make_shared<lw::Clip>("effect_mc", frames);
  effect->setInputEnabled(false);
  effect->setChildInputEnabled(false);
  effect->place(1, frames, [] {
    auto ring = std::make_shared<lw::Art>("ring", "engine/tap.svg", lw::Rect::of(-30, -30, 60, 60));
    ring->setInputEnabled(false);
    ring->setVisible(false);
    return ring;
  });
  effect->place(1, frames, [] {
    auto wait = std::make_shared<lw::Art>("wait", "engine/tap_wait.svg", lw::Rect::of(-30, -30, 60, 60));
    wait->setInputEnabled(false);
    wait->setVisible(false);
    return wait;
  });
  for (int f = 1; f <= frames; ++f) {
    effect->setFrameAction(f, [raw = effect.get(), f, frames] {
      auto* ring = raw->find("ring");
      auto* wait = raw->find("wait");
      if (!ring || !wait) return;
      const bool busy = raw->get("busy") != 0;
      auto* shown = busy ? wait : ring;
      (busy ? ring : wait)->setVisible(false);
      if (f == 1) {
        shown->setVisible(false);
        return;
      }
      double t = double(f - 2) / double(frames - 2);  // 0 at frame 2, 1 on the last frame
      shown->setVisible(f < frames);
      shown->setScale(busy ? 0.9 + 0.25 * t : 0.45 + 0.9 * t);
      shown->setAlpha(busy ? 1 - t * t : 1 - t);
    });
  }
  return effect;
}

void GameTimeline::offerPickUp(lw::DisplayObject* clipPtr) {
  if (!clipPtr) return;
  lw::DisplayObject& clip = *clipPtr;
  if (Var.flag(clip.name() + "Taken")) {
    clip.setVisible(false);
    return;
  }
  clip.setHandCursor(true);
  clip.on(lw::EventType::Press, "taken_fun",
          guarded(this, [](GameTimeline& g, const lw::Event& e) { g.takeItem(e); }));
}

void GameTimeline::takeItem(const lw::Event& e) {
  if (gameEnd || !e.currentTarget) return;
  auto clip = e.currentTarget->shared_from_this();
  playSound("click");
  lw::runtime().setTimeout(kCollectAfterMs,
                           guarded(this, [](GameTimeline& g) { g.playSound("collect"); }));
  const std::string taken = clip->name() + "Taken";
  if (Var.flag(taken)) return;
  clip->off(lw::EventType::Press, "taken_fun");
  clip->setHandCursor(false);
  Var.flag(taken) = true;
  // Any other copy of the item standing in the scene goes with it.
  forEachPickUp(*this, clip->name(), [](lw::DisplayObject& copy) {
    copy.off(lw::EventType::Press, "taken_fun");
    copy.setHandCursor(false);
    copy.setVisible(false);
  });
  flyToBar(clip.get());
}

const ZoomItem* GameTimeline::zoomItemFor(std::string_view item) const {
  for (const auto& z : config().hand.zoomItems) {
    if (std::find(z.items.begin(), z.items.end(), item) != z.items.end()) return &z;
  }
  return nullptr;
}

bool GameTimeline::isZoomScene(std::string_view label) const {
  const auto& zooms = config().hand.zoomItems;
  return std::any_of(zooms.begin(), zooms.end(),
                     [&](const ZoomItem& z) { return z.scene == label; });
}

void GameTimeline::pressBarItem(const lw::Event& e) {
  if (gameEnd || heldItem || dragging || !e.currentTarget || !barClip) return;
  auto item = e.currentTarget->shared_from_this();
  playSound("catch");
  pressedItem = item;
  lw::runtime().killTweensOf(item.get());
  barClip->addChild(item);
  const lw::Point at = barClip->globalToLocal({e.stageX, e.stageY});
  item->setPosition(at.x, at.y);

  tapCandidate_ = false;
  const std::string label = currentLabel();
  if (const ZoomItem* zoom = isZoomScene(label) ? nullptr : zoomItemFor(item->name())) {
    if (zoom->form == ZoomForm::Immediate) {
      heldItem = item;
      dragging = true;
      dropHeldItem(nullptr);
      Var.cframe() = label;
      if (zoom->before) zoom->before(*this, item->name());
      stopAt(zoom->scene);
      return;
    }
    zoomedItem = item;
    item->setVisible(false);
    Var.cframe() = label;
    stopAt(zoom->scene);
    // The hidden item is dragged on in the window; its release is no tap on the bar.
    item->startDrag(true);
    heldItem = item;
    dragging = true;
    return;
  }

  item->startDrag(true);
  heldItem = item;
  dragging = true;
  pressAt_ = {e.stageX, e.stageY};
  tapCandidate_ = true;
}

const UseRule* GameTimeline::matchingRule(const lw::DisplayObject& item) const {
  const std::string label = currentLabel();
  const lw::Rect box = item.stageBounds();
  for (const auto& rule : config().hand.useRules) {
    if (rule.scene != label || !rule.items.contains(item.name())) continue;
    auto* target = dynamic_cast<lw::Clip*>(find(rule.target));
    if (!target || !target->shown()) continue;
    if (!box.overlaps(target->stageBounds())) continue;
    if (target->currentFrame() != rule.atFrame) continue;
    if (!std::all_of(rule.needs.begin(), rule.needs.end(),
                     [&](const std::string& f) { return Var.flag(f); })) {
      continue;
    }
    return &rule;
  }
  return nullptr;
}

void GameTimeline::applyRule(const UseRule& rule, const lw::DisplayObject& item) {
  auto* target = dynamic_cast<lw::Clip*>(find(rule.target));
  if (!target) return;
  if (rule.form == RuleForm::SingleUse) {
    Var.flag(item.name() + "Hitted") = true;
    // A bar picture that follows the flag changes with the use, not a frame later.
    showItemLooks();
    target->playFrom(rule.atFrame + 1);
    return;
  }
  const int k = rule.items.pieceNumber(item.name());
  const std::string piece = rule.items.stem + std::to_string(k);
  Var.flag(piece + "Hitted") = true;
  showItemLooks();
  if (!rule.counter.empty()) Var.number(rule.counter) += 1;
  if (auto* shown = target->find(piece)) shown->setVisible(true);
  int placed = 0;
  if (!rule.counter.empty()) {
    placed = int(Var.number(rule.counter));
  } else {
    for (int n = 1; n <= rule.items.count; ++n) {
      placed += Var.flag(rule.items.stem + std::to_string(n) + "Hitted") ? 1 : 0;
    }
  }
  if (placed >= rule.items.count) {
    if (rule.completion == Completion::PlayFrom2) {
      target->playFrom(2);
    } else {
      target->stopAt(2);
    }
  }
}

void GameTimeline::putBackInSlot(lw::DisplayObject& item) {
  lw::runtime().killTweensOf(&item);
  if (!barStrip) return;
  barStrip->addChild(item.shared_from_this());
  item.setPosition(item.get("vx"), item.get("vy"));
}

void GameTimeline::dropHeldItem(const lw::Event* e) {
  if (gameEnd || !heldItem) return;
  const bool tap = e && tapCandidate_ &&
                   std::hypot(e->stageX - pressAt_.x, e->stageY - pressAt_.y) <= kTapSlop;
  tapCandidate_ = false;
  if (tap) {
    // A tap on a bar item chooses it rather than dropping it where it lies.
    auto item = heldItem;
    item->stopDrag();
    putBackInSlot(*item);
    dragging = false;
    heldItem = nullptr;
    if (selectedItem == item) {
      deselectItem();
    } else {
      selectItem(item.get());
    }
    return;
  }
  // The selection's look goes first, so that a failure's own look is not taken with it.
  if (selectedItem && selectedItem == heldItem) deselectItem();
  dropHeld(e != nullptr);
}

void GameTimeline::dropHeld(bool answerFailure) {
  auto item = heldItem;
  item->stopDrag();
  const UseRule* rule = matchingRule(*item);
  const lw::Point usedAt = item->stageBounds().center();
  if (rule) applyRule(*rule, *item);
  const bool hidden = !item->visible();
  item->setVisible(true);
  putBackInSlot(*item);
  if (hidden) item->setVisible(false);
  if (rule) {
    playSound("drop");
    takeOutOfBar(item.get());
  } else {
    playSound("dropfail");
    if (answerFailure && !hidden) answerRefusal(*item, usedAt);
  }
  dragging = false;
  heldItem = nullptr;
}

void GameTimeline::answerRefusal(lw::DisplayObject& item, lw::Point usedAt) {
  wiggle(item, kFailedUseSwing, kFailedUseSeconds);
  // Off the thing the item was tried on, the smallest that takes a press or an item there.
  std::optional<lw::Rect> about;
  for (const lw::DisplayObject* thing : pressables()) {
    const lw::Rect b = thing->stageBounds();
    if (b.contains(usedAt) && (!about || b.w * b.h < about->w * about->h)) about = b;
  }
  showCaption(kRefusedCaption, usedAt, about ? keepOff(*about) : std::nullopt);
  item.setFilters({refusedLook()});
  std::weak_ptr<lw::DisplayObject> weak = item.weak_from_this();
  lw::runtime().setTimeout(kFailedUseSeconds * 1000, [weak] {
    auto it = weak.lock();
    // A hover or a selection since has put its own look on it.
    if (it && it->filters().size() == 1 && it->filters()[0] == lw::Filter{refusedLook()})
      it->setFilters({});
  }, shared_from_this());
}

void GameTimeline::selectItem(lw::DisplayObject* item) {
  if (!item) return;
  if (selectedItem && selectedItem.get() != item) selectedItem->setFilters({});
  selectedItem = item->shared_from_this();
  item->setFilters({selectedLook(config().theme.accent)});
  if (auto* layer = named("useLayer")) layer->setVisible(true);
}

void GameTimeline::deselectItem() {
  if (selectedItem) selectedItem->setFilters({});
  selectedItem = nullptr;
  if (auto* layer = named("useLayer")) layer->setVisible(false);
}

void GameTimeline::useSelectedAt(lw::Point at) {
  if (gameEnd || heldItem || dragging || !barClip) return;
  auto item = selectedItem;
  if (!item || item->parent() != barStrip.get()) {
    deselectItem();
    return;
  }
  // The zoom window's close button lies under the layer but is a control: it keeps its job.
  if (auto* close = named("closebtn"); close && close->shown() &&
                                       close->hasListener(lw::EventType::Press, "closebtn_func") &&
                                       close->stageBounds().contains(at)) {
    lw::Event e;
    e.type = lw::EventType::Press;
    e.target = e.currentTarget = close;
    e.stageX = at.x;
    e.stageY = at.y;
    closeZoom(e);
    return;
  }
  // The item is held at the tap as a drag would hold it there, and released.
  lw::runtime().killTweensOf(item.get());
  barClip->addChild(item);
  const lw::Point local = barClip->globalToLocal(at);
  item->setPosition(local.x, local.y);
  heldItem = item;
  dragging = true;
  deselectItem();
  dropHeld(true);
}

void GameTimeline::cancelDrag(const lw::Event&) {
  if (gameEnd || !heldItem) return;
  auto item = heldItem;
  item->stopDrag();
  putBackInSlot(*item);
  dragging = false;
  heldItem = nullptr;
  pressedItem = nullptr;
}

void GameTimeline::showTapEffect(const lw::Event& e) {
  if (gameEnd) return;
  ++presses_;
  watchLongPress(e);
  auto* effect = dynamic_cast<lw::Clip*>(find("effect_mc"));
  if (!effect) return;
  const lw::Point at =
      effect->parent() ? effect->parent()->globalToLocal({e.stageX, e.stageY}) : lw::Point{};
  effect->setPosition(at.x, at.y);
  // A press the lock kept from the game's children reached something outside the game, still on
  // the stage. A press whose own handler has just locked the input reached the game: an item taken
  // into flight is still in it, and the dial that opened a lock has gone off the stage with the
  // lock's first frame.
  bool reachedGame = e.target && !e.target->onStage();
  for (const lw::DisplayObject* o = e.target; o && !reachedGame; o = o->parent())
    reachedGame = o == this;
  effect->set("busy", inputLocked() && !reachedGame ? 1 : 0);
  effect->playFrom(2);
}

void GameTimeline::showZoomedItem() {
  if (zoomedItem) zoomedItem->setVisible(true);
}

void GameTimeline::closeZoom(const lw::Event& e) {
  if (gameEnd) return;
  if (auto* btn = e.currentTarget) {
    btn->off(lw::EventType::Press, "closebtn_func");
    btn->setVisible(false);
  }
  const std::string label = currentLabel();
  const auto& cases = config().hand.closeCases;
  auto found = std::find_if(cases.begin(), cases.end(),
                            [&](const CloseCase& c) { return c.scene == label; });
  if (found != cases.end() && found->onClose) {
    found->onClose(*this);
  } else {
    Var.cubvar() = true;
    showZoomedItem();
  }
  if (const auto& back = Var.cframe()) stopAt(*back);
}

}  // namespace lw::engine
