/*
 * Keeps a tree of display objects: containers own their children through shared pointers, while a
 * child holds only a raw pointer back to its parent, so every change to a child list must update
 * both sides. Stage positions and visibility are worked out on each call by walking up that parent
 * chain. Objects and listeners remember the runtime scope current when they were made, and
 * dispatch runs a handler under its listener's scope. Without a current runtime, objects and
 * listeners fall back to kAppScope and handlers are called directly.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace lw {

const char* eventTypeName(EventType t) {
  switch (t) {
    case EventType::Press: return "press";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::Over: return "over";
    case EventType::Out: return "out";
    case EventType::Move: return "move";
    case EventType::Leave: return "leave";
    case EventType::Frame: return "frame";
    case EventType::Activate: return "activate";
    case EventType::Deactivate: return "deactivate";
    case EventType::HoldChange: return "holdchange";
  }
  // A value without a case ends here. The switch has no default, so compilers can warn when a new
  // event type is not handled.
  return "?";
}

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {
  Runtime* rt = Runtime::currentOrNull();
  scope_ = rt ? rt->currentScope() : kAppScope;
  if (rt) rt->objectCreated(scope_);
}

// Reports the scope stored at construction, not the current one, so the runtime's created and
// destroyed notices for an object name the same scope.
DisplayObject::~DisplayObject() {
  if (mask_) --mask_->maskUsers_;
  if (Runtime* rt = Runtime::currentOrNull()) rt->objectDestroyed(scope_);
}

// Null when the topmost ancestor is not a Stage, as in a detached subtree.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

// Measured in the parent's units: the object's own scale counts, its ancestors' scales do not.
// Bounds 100 wide at scale -0.5 give 50.
double DisplayObject::width() const {
  Rect b = localBounds();
  return b.empty ? 0 : b.w * std::abs(sx_);
}

double DisplayObject::height() const {
  Rect b = localBounds();
  return b.empty ? 0 : b.h * std::abs(sy_);
}

// Changes the scale, never the bounds: bounds 200 wide set to 50 give a scale of 0.25. Empty or
// zero-width bounds leave the scale alone, since there is nothing to divide by.
void DisplayObject::setWidth(double w) {
  Rect b = localBounds();
  if (!b.empty && b.w > 0) sx_ = w / b.w;
}

void DisplayObject::setHeight(double h) {
  Rect b = localBounds();
  if (!b.empty && b.h > 0) sy_ = h / b.h;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  // The old mask's count must drop before the assignment below releases it, as that may destroy
  // it. Setting the same mask again leaves its count unchanged.
  if (mask_) --mask_->maskUsers_;
  mask_ = std::move(m);
  if (mask_) ++mask_->maskUsers_;
}

// Tweens reach properties by name through get and set. The built-in names are matched first; a
// name that was never set reads as 0.
double DisplayObject::get(std::string_view p) const {
  if (p == "x") return x_;
  if (p == "y") return y_;
  if (p == "scaleX") return sx_;
  if (p == "scaleY") return sy_;
  if (p == "alpha") return alpha_;
  if (p == "width") return width();
  if (p == "height") return height();
  auto it = props_.find(p);
  return it == props_.end() ? 0 : it->second;
}

void DisplayObject::set(std::string_view p, double v) {
  if (p == "x") x_ = v;
  else if (p == "y") y_ = v;
  else if (p == "scaleX") sx_ = v;
  else if (p == "scaleY") sy_ = v;
  else if (p == "alpha") alpha_ = v;
  else if (p == "width") setWidth(v);
  else if (p == "height") setHeight(v);
  else {
    auto it = props_.find(p);
    if (it == props_.end()) props_.emplace(std::string(p), v);
    else it->second = v;
  }
}

// Covers custom properties only: set stores built-in names such as "x" in their own fields, so
// they do not show up here.
bool DisplayObject::hasProp(std::string_view p) const { return props_.find(p) != props_.end(); }

Transform DisplayObject::stageTransform() const {
  Transform t = localTransform();
  // Goes from the object outwards, and the order matters: x 10 inside a parent at 100 with scale 2
  // lands at 2 * 10 + 100 = 120.
  for (const DisplayObject* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
  return t;
}

Point DisplayObject::localToGlobal(Point p) const { return stageTransform().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return stageTransform().invert(p); }

Rect DisplayObject::stageBounds() const { return stageTransform().apply(localBounds()); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Rect r = stageBounds();
  if (!space || r.empty) return r;
  Transform t = space->stageTransform();
  Point a = t.invert(Point{r.x, r.y}), b = t.invert(Point{r.right(), r.bottom()});
  // A negative scale in the target space swaps the corners, hence the minimum and absolute values:
  // edges 10 and 30 under an x scale of -1 become -10 and -30, giving x -30 and width 20.
  return Rect::of(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                  std::abs(b.y - a.y));
}

bool DisplayObject::shown() const {
  const DisplayObject* o = this;
  for (; o; o = o->parent_) {
    if (!o->visible_) return false;
    // Stops with o on the root; running on would leave it null and the Stage test below would
    // always fail.
    if (!o->parent_) break;
  }
  return dynamic_cast<const Stage*>(o) != nullptr;
}

void DisplayObject::on(EventType type, std::string handlerName, Handler h) {
  // The first handler under a type and name stays; adding another under the same pair does nothing
  // until off removes it.
  if (hasListener(type, handlerName)) return;
  Runtime* rt = Runtime::currentOrNull();
  listeners_.push_back(Listener{type, std::move(handlerName), rt ? rt->currentScope() : kAppScope,
                                std::make_shared<Handler>(std::move(h))});
}

void DisplayObject::off(EventType type, std::string_view handlerName) {
  std::erase_if(listeners_,
                [&](const Listener& l) { return l.type == type && l.name == handlerName; });
}

bool DisplayObject::hasListener(EventType type, std::string_view handlerName) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return l.type == type && l.name == handlerName;
  });
}

bool DisplayObject::hasListeners(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

int DisplayObject::listenerCountOf(ScopeId scope) const {
  return int(std::count_if(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.scope == scope; }));
}

void DisplayObject::removeListenersOf(ScopeId scope) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.scope == scope; });
}

void DisplayObject::dispatch(Event& e) {
  if (listeners_.empty()) return;
  // Listeners added while this runs wait for the next event; listeners removed while it runs
  // are not called.
  struct Call {
    ScopeId scope;
    // Shared so that a handler that removes its own listener stays alive until it returns.
    std::shared_ptr<Handler> fn;
  };
  std::vector<Call> calls;
  for (const Listener& l : listeners_)
    if (l.type == e.type) calls.push_back({l.scope, l.fn});
  Runtime* rt = Runtime::currentOrNull();
  for (const Call& c : calls) {
    // Compares the handler pointer rather than the name, so a listener removed and added again
    // under the same name during this event counts as new and waits.
    const bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
      return l.type == e.type && l.fn == c.fn;
    });
    if (!still) continue;
    e.currentTarget = this;
    if (rt) {
      rt->withScope(c.scope, [&] { (*c.fn)(e); });
    } else {
      (*c.fn)(e);
    }
  }
}

void DisplayObject::startDrag(bool lockCenter) {
  if (Runtime* rt = Runtime::currentOrNull()) rt->setDragged(this, lockCenter);
}

void DisplayObject::stopDrag() {
  Runtime* rt = Runtime::currentOrNull();
  // Only the object being dragged may end the drag, so a late call from another object does not
  // interrupt it.
  if (rt && rt->dragged() == this) rt->setDragged(nullptr, true);
}

// ---------------------------------------------------------------------------------------------

Container::Container(std::string name) : DisplayObject(std::move(name)) {}

// Children that are also held elsewhere outlive the container and must not keep a pointer to it.
Container::~Container() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::insert(std::shared_ptr<DisplayObject> child, std::size_t index) {
  if (!child || child.get() == this) return nullptr;
  // A container may not become its own descendant.
  for (const DisplayObject* p = this; p; p = p->parent_)
    if (p == child.get()) return nullptr;
  if (child->parent_) {
    Container* old = child->parent_;
    int i = old->indexOf(child.get());
    // The index refers to the list before the move. Moving A to 2 in [A, B, C] lowers it to 1 once
    // A is taken out, giving [B, A, C], still just below C.
    if (old == this && i >= 0 && std::size_t(i) < index) --index;
    old->removeChild(child.get());
  }
  // Clamped only after the removal, which may have shortened this very list.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + std::ptrdiff_t(index), child);
  child->parent_ = this;
  DisplayObject* raw = child.get();
  // Both hooks run once the child is in the list with its parent set, the container's before the
  // child's.
  childAdded(raw);
  raw->addedToParent();
  return raw;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
  // The index lies past the end on purpose and is clamped, so a child already here moves to the
  // last place.
  return insert(std::move(child), children_.size() + 1);
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
  return insert(std::move(child), index);
}

DisplayObject* Container::addChildKeepingStagePosition(std::shared_ptr<DisplayObject> child) {
  if (!child) return nullptr;
  // Both transforms are taken before the move, because the child's stage transform changes with
  // its parent.
  Transform before = child->stageTransform();
  Transform mine = stageTransform();
  DisplayObject* raw = addChild(child);
  if (!raw) return nullptr;
  // Solve mine * local = before for the child's local transform.
  double sx = mine.sx != 0 ? before.sx / mine.sx : 1;
  // A zero scale cannot be divided out, so the child gets a local scale of 1 on that axis.
  double sy = mine.sy != 0 ? before.sy / mine.sy : 1;
  // With this container at x 100 and scale 2, a child at stage x 300 and scale 1 gets local x (300
  // - 100) / 2 = 100 and scale 0.5.
  Point origin = mine.invert(Point{before.tx, before.ty});
  raw->setScaleX(sx);
  raw->setScaleY(sy);
  raw->setPosition(origin.x, origin.y);
  return raw;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Copied before the erase, since the list may hold the last reference. The caller receives it,
  // and dropping the result can destroy the child.
  std::shared_ptr<DisplayObject> owned = *it;
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Container::removeChildren() {
  // The list is emptied first, so children destroyed when old goes out of scope are already
  // detached.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Container::childPtr(const DisplayObject* child) const {
  for (const auto& c : children_)
    if (c.get() == child) return c;
  return nullptr;
}

int Container::indexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

DisplayObject* Container::childByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

// Each dot steps down one level, so "panel.ok" finds ok directly inside panel. The first child of
// a name wins, and an empty path gives null.
DisplayObject* Container::find(std::string_view path) const {
  const Container* at = this;
  DisplayObject* found = nullptr;
  while (!path.empty()) {
    if (!at) return nullptr;
    std::size_t dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    found = at->childByName(head);
    if (!found) return nullptr;
    // Null for an object that is not a container, which matters only if more of the path follows.
    at = lw::asContainer(found);
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return found;
}

Rect Container::localBounds() const {
  Rect r;
  for (const auto& c : children_) {
    // A mask does not enlarge the container. Hidden children still count, so toggling visibility
    // does not change its size.
    if (c->isMask()) continue;
    r = r.united(c->localTransform().apply(c->localBounds()));
  }
  return r;
}

// ---------------------------------------------------------------------------------------------

Stage::Stage(Runtime& rt, double width, double height)
    : Container("stage"), rt_(rt), w_(width), h_(height) {
  content_ = std::make_shared<Container>("content");
  overlay_ = std::make_shared<Container>("overlay");
  addChild(content_);
  // Added second so that the overlay stands above the content.
  addChild(overlay_);
}

Shape::Shape(std::string name, Kind kind, Rect box, std::uint32_t fill, double fillAlpha)
    : DisplayObject(std::move(name)), kind_(kind), box_(box), fill_(fill), fillAlpha_(fillAlpha) {
  box_.empty = false;
}

Art::Art(std::string name, std::string symbol, Rect box)
    : DisplayObject(std::move(name)), symbol_(std::move(symbol)), box_(box) {
  box_.empty = false;
}

TextField::TextField(std::string name, Rect box, std::string text, double size,
                     std::uint32_t color)
    : DisplayObject(std::move(name)), box_(box), text_(std::move(text)), size_(size),
      color_(color) {
  box_.empty = false;
}

PushButton::PushButton(std::string name, std::shared_ptr<DisplayObject> up,
                       std::shared_ptr<DisplayObject> over, std::shared_ptr<DisplayObject> down)
    : Container(std::move(name)), looks_{std::move(up), std::move(over), std::move(down)} {
  for (auto& l : looks_) {
    if (!l) l = looks_[0];
  }
  // One look is on display at a time; the up look gives the button its size.
  addChild(looks_[0]);
  setHandCursor(true);
  // The button is one control: it is the target of every press on its looks, so that swapping
  // the look under the pointer never loses the click.
  setChildInputEnabled(false);
  on(EventType::Over, "pushbutton_over", [this](const Event&) {
    // Coming back onto the button with the pointer still held shows the down look again.
    setState(Runtime::current().pointerIsDown() ? State::Down : State::Over);
  });
  on(EventType::Out, "pushbutton_out", [this](const Event&) { setState(State::Up); });
  on(EventType::Press, "pushbutton_press", [this](const Event&) { setState(State::Down); });
  on(EventType::Release, "pushbutton_release", [this](const Event&) { setState(State::Over); });
}

void PushButton::setState(State s) {
  if (s == state_) return;
  auto& now = looks_[int(state_)];
  // The state's value indexes looks_, so the order of State must match the up, over, down order
  // given in the constructor.
  auto& next = looks_[int(s)];
  state_ = s;
  // Missing looks share the up look; the state changes but the child stays in place.
  if (now == next) return;
  removeChild(now.get());
  // Goes in at the bottom, so other children added to the button stay above its look.
  addChildAt(next, 0);
}

}  // namespace lw
