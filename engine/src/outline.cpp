// Showing what can be tapped: brief outlines around every object of the scene that takes a
// press, asked for from the menu panel or by a long press on empty ground.

#include <algorithm>
#include <cmath>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "platform/runtime.h"

namespace lw::engine {

namespace {

// Set on every play clip (arrows, bar, panels, clock ...): they are no part of the scene.
constexpr const char* kPlayClipProp = "playClip";

bool listensForPresses(const lw::DisplayObject& o) {
  if (answersNothing(o)) return false;
  return o.hasListeners(lw::EventType::Press) || o.hasListeners(lw::EventType::Click);
}

// Whether a press could reach the object: it and its ancestors shown, its own input on and every
// container above it passing input to what it holds.
bool reachable(const lw::DisplayObject& o) {
  if (!o.shown() || !o.inputEnabled()) return false;
  for (const lw::Container* p = o.parent(); p; p = p->parent())
    if (!p->childInputEnabled()) return false;
  return true;
}

void collect(lw::DisplayObject& o, std::vector<lw::DisplayObject*>& out) {
  if (!o.visible()) return;
  if (listensForPresses(o) || o.handCursor()) {
    if (reachable(o) && !o.stageBounds().empty) out.push_back(&o);
    return;
  }
  if (!o.isContainer()) return;
  auto& c = static_cast<lw::Container&>(o);
  if (!c.childInputEnabled()) return;
  for (const auto& child : c.children()) collect(*child, out);
}

}  // namespace

std::vector<lw::DisplayObject*> GameTimeline::pressables() const {
  std::vector<lw::DisplayObject*> out;
  if (inputLocked()) return out;
  for (const auto& child : children())
    if (child->get(kPlayClipProp) == 0) collect(*child, out);
  // Where an item goes counts too: a board waiting for its pieces takes no press of its own.
  const std::string label = currentLabel();
  for (const UseRule& rule : config().hand.useRules) {
    if (rule.scene != label) continue;
    auto* target = dynamic_cast<lw::Clip*>(find(rule.target));
    if (!target || !target->shown() || target->currentFrame() != rule.atFrame) continue;
    if (target->stageBounds().empty) continue;
    if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
  }
  return out;
}

void GameTimeline::showPressables() {
  auto* layer = named<lw::Container>("outlineMc");
  if (!layer || gameEnd) return;
  layer->removeChildren();
  const PlayTheme& t = config().theme;
  for (lw::DisplayObject* o : pressables()) {
    const lw::Rect box = o->stageBounds();
    const lw::Point at = layer->globalToLocal({box.x, box.y});
    auto ring = std::make_shared<lw::Shape>("", lw::Shape::Kind::RoundRect,
                                            lw::Rect::of(at.x - 4, at.y - 4, box.w + 8, box.h + 8),
                                            0xFFFFFF, 0.14);
    ring->setRadius(std::min(12.0, std::min(box.w, box.h) / 2 + 4));
    ring->setStroke(t.accent, 3);
    ring->setInputEnabled(false);
    layer->addChild(ring);
  }
  shownFor_ = currentLabel();
  layer->setVisible(true);
  lw::Runtime& rt = lw::runtime();
  if (outlineTimer_) rt.cancel(outlineTimer_);
  std::weak_ptr<lw::DisplayObject> weak = weak_from_this();
  outlineTimer_ = rt.setTimeout(kOutlineMs, [weak] {
    if (auto g = std::static_pointer_cast<GameTimeline>(weak.lock())) g->hidePressables();
  });
  // The outlines belong to the scene they were asked for in.
  layer->on(lw::EventType::Frame, "outline_fun", [weak](const lw::Event&) {
    auto g = std::static_pointer_cast<GameTimeline>(weak.lock());
    if (g && g->currentLabel() != g->shownFor_) g->hidePressables();
  });
}

void GameTimeline::hidePressables() {
  if (outlineTimer_) lw::runtime().cancel(outlineTimer_);
  outlineTimer_ = 0;
  auto* layer = named<lw::Container>("outlineMc");
  if (!layer) return;
  layer->off(lw::EventType::Frame, "outline_fun");
  layer->removeChildren();
  layer->setVisible(false);
}

void GameTimeline::watchLongPress(const lw::Event& e) {
  if (selectedItem || dragging || inputLocked()) return;
  // Empty ground: nothing on the way from what was pressed up to the root takes the press.
  for (lw::DisplayObject* o = e.target; o && o != this; o = o->parent()) {
    if (o->get(kPlayClipProp) != 0 || listensForPresses(*o) || answersNothing(*o) ||
        o->handCursor())
      return;
  }
  const lw::Point at{e.stageX, e.stageY};
  const std::string label = currentLabel();
  const std::uint64_t press = ++presses_;
  std::weak_ptr<lw::DisplayObject> weak = weak_from_this();
  lw::runtime().setTimeout(kLongPressMs, [weak, at, label, press] {
    auto g = std::static_pointer_cast<GameTimeline>(weak.lock());
    // The same press, still held where it went down, in the same scene.
    if (!g || g->gameEnd || g->presses_ != press || g->currentLabel() != label) return;
    lw::Runtime& rt = lw::runtime();
    const lw::Point now = rt.pointer();
    if (!rt.pointerIsDown() || std::hypot(now.x - at.x, now.y - at.y) > kTapSlop) return;
    g->showPressables();
  });
}

}  // namespace lw::engine
