/*
 * Drives a program from one clock kept in whole microseconds. advance and advanceFrame drain a
 * queue ordered by due time that holds timers, delays, frame ticks and tween ends, and each frame
 * tick moves clips, calls frame listeners, steps tweens and refreshes hover. Pointer calls
 * hit-test the stage tree and dispatch from the target up through its parents. Queued work, tweens
 * and deferred calls remember the scope that was current when they were made, which lets endScope
 * drop a module's work before its code is closed. Deferred calls wait until the outermost running
 * event ends.
 */
#include "platform/runtime.h"

#include "platform/module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace lw {

namespace {

// The constructor pushes and the destructor erases by value, so runtimes may end in any order and
// the newest one left is the current one.
std::vector<Runtime*>& runtimes() {
  static std::vector<Runtime*> stack;
  return stack;
}

std::int64_t toUs(double ms) { return std::int64_t(std::llround(ms * 1000.0)); }

// readlink writes no terminating zero, so the string is built from the returned length.
// "/opt/game/play" gives "/opt/game"; a failed read gives ".".
std::string programDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, std::size_t(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Visits an object before its children, and siblings in list order. The object is read again after
// the visit, so the visitor must not destroy the one it was handed.
template <class F>
void walk(DisplayObject* o, const F& f) {
  f(o);
  if (auto* c = lw::asContainer(o)) {
    // Copy: a visit may change the tree.
    auto kids = c->children();
    for (auto& k : kids) walk(k.get(), f);
  }
}

}  // namespace

// One event being run (a queued event, a pointer or lifecycle dispatch). Events nest: a handler
// may move the pointer or run a frame. Calls deferred while any event runs wait until the
// outermost one has finished.
class Runtime::EventBracket {
 public:
  explicit EventBracket(Runtime& rt) : rt_(rt) { ++rt_.depth_; }
  ~EventBracket() {
    // The depth is already zero when the deferred calls run, so an event that one of them
    // dispatches counts as outermost and drains what it deferred itself.
    if (--rt_.depth_ == 0) rt_.runDeferred();
  }
  EventBracket(const EventBracket&) = delete;
  EventBracket& operator=(const EventBracket&) = delete;

 private:
  Runtime& rt_;
};

// What a queue entry stands for, found by id in queued_. The order of running lives in queue_
// alone, so changing dueUs has no effect until schedule is called again.
struct Runtime::Queued {
  enum class Kind { Timer, Delay, Frame, TweenEnd };
  Kind kind;
  ScopeId scope;
  std::int64_t dueUs;
  std::int64_t periodUs = 0;
  std::function<void()> fn;
  std::weak_ptr<DisplayObject> tied;
  // An empty weak pointer cannot tell "never tied" from "tied to an object that is gone"; this
  // flag does, and only the second case suppresses the callback.
  bool isTied = false;
  TweenId tween = 0;
};

struct Runtime::Tween {
  TweenId id;
  std::weak_ptr<DisplayObject> obj;
  ScopeId scope;
  // Parallel lists: from[i] is the start value of the property named in to[i], so entries must be
  // added and removed in pairs.
  std::vector<std::pair<std::string, double>> from, to;
  std::int64_t startUs, durUs;
  Ease easing;
  std::optional<Point> control;
  Point fromXY, toXY;
  std::function<void(double)> onUpdate;
  std::function<void()> onComplete;
  // Id of the queued TweenEnd entry. Code that removes a tween early cancels this too, or the
  // entry would count in pendingCallbacks until it came due.
  std::uint64_t endEvent = 0;

  bool has(std::string_view p) const {
    return std::any_of(to.begin(), to.end(), [&](const auto& kv) { return kv.first == p; });
  }
  void drop(std::string_view p) {
    for (std::size_t i = 0; i < to.size(); ++i) {
      if (to[i].first == p) {
        to.erase(to.begin() + std::ptrdiff_t(i));
        from.erase(from.begin() + std::ptrdiff_t(i));
        return;
      }
    }
  }
  // Progress 0 gives the start values and 1 the end values: from 10 to 30 at 0.25 sets 15. With a
  // control point, x and y leave the straight line and are set from the curve below.
  void apply(DisplayObject& o, double progress) const {
    for (std::size_t i = 0; i < to.size(); ++i) {
      const std::string& p = to[i].first;
      if (control && (p == "x" || p == "y")) continue;
      o.set(p, from[i].second + (to[i].second - from[i].second) * progress);
    }
    if (control) {
      // Weights of a quadratic Bézier curve. At progress 0.5 they are 0.25, 0.5 and 0.25, so x
      // from 0 to 100 with the control at 100 stands at 75.
      const double a = (1 - progress) * (1 - progress), b = 2 * (1 - progress) * progress,
                   c = progress * progress;
      // The check matters after a takeover: once drop has removed x, this tween must stop writing
      // it while y may still follow the curve.
      if (has("x")) o.setX(a * fromXY.x + b * control->x + c * toXY.x);
      if (has("y")) o.setY(a * fromXY.y + b * control->y + c * toXY.y);
    }
  }
};

// The frame rate is held to at least 1 because frameDueUs divides by it. The runtime registers
// itself before building its parts, so Runtime::current() already works inside their constructors.
Runtime::Runtime(RuntimeOptions options)
    : frameRate_(std::max(1, options.frameRate)),
      logToStderr_(options.logToStderr),
      keepRecords_(options.keepRecords) {
  runtimes().push_back(this);
  moduleDir_ = options.moduleDir.empty() ? programDir() + "/modules" : options.moduleDir;
  stage_ = std::make_shared<Stage>(*this, options.stageWidth, options.stageHeight);
  audio_ = std::make_unique<Audio>(*this, std::move(options.sound));
  audio_->setRecording(keepRecords_);
  lifecycle_ = options.lifecycle ? std::move(options.lifecycle) : std::make_unique<Lifecycle>();
  urls_ = options.urls ? std::move(options.urls) : std::make_unique<UrlOpener>();
  // A service passed in wins over simulatedAds, and with neither set ads_ still points to an
  // object.
  if (options.ads) {
    ads_ = std::move(options.ads);
  } else if (options.simulatedAds) {
    ads_ = std::make_unique<SimulatedAdService>(*this);
  } else {
    ads_ = std::make_unique<UnsupportedAdService>();
  }
  scheduleFrameTick();  // the first one
}

Runtime::~Runtime() {
  // Modules go first, while the stage that holds their listeners is still there.
  std::vector<std::shared_ptr<DisplayObject>> loaders;
  // Strong references are collected first, since unloading one module removes its display tree,
  // which may contain further loaders.
  walk(stage_.get(), [&](DisplayObject* o) {
    if (dynamic_cast<ModuleLoader*>(o)) loaders.push_back(o->shared_from_this());
  });
  for (auto& l : loaders) static_cast<ModuleLoader*>(l.get())->unloadAndStop();
  // Unloading can queue another attempt at closing a library, so the queues are emptied after it.
  // The runtime stays registered until the last step, so destructors run by these resets can still
  // find it.
  queue_.clear();
  queued_.clear();
  tweens_.clear();
  deferred_.clear();
  ads_.reset();
  stage_.reset();
  audio_.reset();
  auto& st = runtimes();
  st.erase(std::remove(st.begin(), st.end(), this), st.end());
}

// Ends the program when there is no runtime; code that may run after the last one is gone has to
// use currentOrNull.
Runtime& Runtime::current() {
  Runtime* rt = currentOrNull();
  if (!rt) {
    std::fprintf(stderr, "no runtime is running\n");
    std::abort();
  }
  return *rt;
}

Runtime* Runtime::currentOrNull() {
  auto& st = runtimes();
  return st.empty() ? nullptr : st.back();
}

// ---------------------------------------------------------------------------------------------
// The queue

void Runtime::schedule(std::int64_t dueUs, std::uint64_t id) {
  // The rising sequence number keeps keys unique and breaks ties: entries due at the same
  // microsecond run in the order they were scheduled.
  queue_.emplace(std::make_pair(dueUs, seq_++), id);
}

std::uint64_t Runtime::enqueue(std::unique_ptr<Queued> q) {
  const std::uint64_t id = nextId_++;
  const std::int64_t due = q->dueUs;
  queued_[id] = std::move(q);
  schedule(due, id);
  return id;
}

// Frame N falls due at N / frameRate seconds, computed from N each time so that no rounding
// error builds up over a long run.
std::int64_t Runtime::frameDueUs(std::uint64_t frame) const {
  // At 60 frames a second, frames 1, 2 and 3 fall due at 16666, 33333 and 50000 microseconds; the
  // fraction dropped from one frame is not carried into the next.
  return std::int64_t(frame * 1000000ULL / std::uint64_t(frameRate_));
}

void Runtime::scheduleFrameTick() {
  // The frame tick is an entry of its own, made anew each frame.
  auto q = std::make_unique<Queued>();
  q->kind = Queued::Kind::Frame;
  // cancel, endScope and pendingCallbacks all pass over Frame entries, so ending a scope cannot
  // stop the ticks.
  q->scope = kAppScope;
  q->dueUs = frameDueUs(nextFrameIndex_);
  enqueue(std::move(q));
}

TimerId Runtime::setInterval(double ms, std::function<void()> fn) {
  auto q = std::make_unique<Queued>();
  q->kind = Queued::Kind::Timer;
  q->scope = scope_;
  // The first call comes one full period from now. The floor of one microsecond makes each due
  // time later than the last; with a period of zero, runDue would never get past this timer.
  q->periodUs = std::max<std::int64_t>(1, toUs(ms));
  q->dueUs = nowUs_ + q->periodUs;
  q->fn = std::move(fn);
  return enqueue(std::move(q));
}

TimerId Runtime::setTimeout(double ms, std::function<void()> fn,
                            std::shared_ptr<DisplayObject> tiedTo) {
  auto q = std::make_unique<Queued>();
  q->kind = Queued::Kind::Delay;
  q->scope = scope_;
  // A negative delay counts as zero. A zero delay set from inside a queued callback is already
  // due, so the same runDue call runs it, after entries queued earlier for that time.
  q->dueUs = nowUs_ + std::max<std::int64_t>(0, toUs(ms));
  q->fn = std::move(fn);
  q->isTied = tiedTo != nullptr;
  q->tied = tiedTo;
  return enqueue(std::move(q));
}

// An id that is unknown, already fired or already cancelled is ignored, so callers need not track
// whether a delay has run.
void Runtime::cancel(TimerId id) {
  auto it = queued_.find(id);
  if (it == queued_.end() || it->second->kind == Queued::Kind::Frame) return;
  queued_.erase(it);  // its queue entry is skipped when it comes up
}

bool Runtime::isPending(TimerId id) const { return queued_.count(id) > 0; }

// The call keeps the current scope. Made outside any event, it waits for the end of the next one.
void Runtime::defer(std::function<void()> fn) { deferred_.emplace_back(scope_, std::move(fn)); }

void Runtime::runDeferred() {
  while (!deferred_.empty()) {
    // The batch is taken out whole because its calls may defer more; those land in the emptied
    // list and run in a later round.
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto& [scope, fn] : batch) withScope(scope, fn);
  }
}

void Runtime::advance(double ms) {
  const std::int64_t until = nowUs_ + std::max<std::int64_t>(0, toUs(ms));
  runDue(until);
  // runDue leaves the clock at the last event it ran, so the rest of the span is added here: after
  // advance(20) from zero with the last event at 16.666 ms, the time is 20 ms.
  nowUs_ = until;
}

void Runtime::advanceFrame() {
  // Read before runDue, because the tick itself moves nextFrameIndex_ on. Timers due before the
  // tick run in the same call.
  const std::int64_t next = frameDueUs(nextFrameIndex_);
  runDue(next);
  nowUs_ = std::max(nowUs_, next);
}

// Takes the earliest entry afresh on each pass, so callbacks may add or cancel entries freely, and
// whatever they add within the limit still runs in this call. The clock is set to each entry's due
// time first, so a callback sees its own moment and not the end of the span.
void Runtime::runDue(std::int64_t untilUs) {
  while (!queue_.empty()) {
    auto first = queue_.begin();
    if (first->first.first > untilUs) break;
    const std::int64_t due = first->first.first;
    const std::uint64_t id = first->second;
    queue_.erase(first);
    auto it = queued_.find(id);
    if (it == queued_.end()) continue;  // cancelled
    nowUs_ = std::max(nowUs_, due);
    Queued& q = *it->second;
    EventBracket event(*this);
    switch (q.kind) {
      case Queued::Kind::Frame: {
        queued_.erase(it);
        ++nextFrameIndex_;
        // The next tick is queued before this one's handlers run, so a handler that advances a
        // frame itself finds it waiting.
        scheduleFrameTick();
        frameTick();
        break;
      }
      case Queued::Kind::Timer: {
        // Counted from the previous due time, so the period does not drift: a 100 ms interval set
        // at zero runs at 100, 200 and 300 during advance(350). The id stays the same, so cancel
        // keeps working between runs.
        q.dueUs += q.periodUs;
        schedule(q.dueUs, id);
        auto fn = q.fn;  // the callback may cancel its own timer
        withScope(q.scope, fn);
        break;
      }
      case Queued::Kind::Delay: {
        // Everything needed is moved or copied out before the erase, which destroys q.
        auto fn = std::move(q.fn);
        const bool tied = q.isTied;
        auto obj = q.tied.lock();
        const ScopeId scope = q.scope;
        queued_.erase(it);
        // A tied delay is dropped without a call if its object is gone or off the stage at this
        // moment; leaving and coming back in time does no harm.
        if (!tied || (obj && obj->onStage())) withScope(scope, fn);
        break;
      }
      case Queued::Kind::TweenEnd: {
        const TweenId tw = q.tween;
        queued_.erase(it);
        finishTween(tw);
        break;
      }
    }
  }
}

void Runtime::frameTick() {
  ++frames_;
  // 1. Playing clips advance one frame, in tree order.
  std::vector<std::weak_ptr<DisplayObject>> playing;
  walk(stage_.get(), [&](DisplayObject* o) {
    if (auto* c = dynamic_cast<Clip*>(o); c && c->isPlaying()) playing.push_back(c->weak_from_this());
  });
  // The list is fixed before the first tick, and each clip is checked again because an earlier
  // tick may have stopped, removed or destroyed it. A clip that starts playing here and was not
  // listed waits for the next frame.
  for (auto& w : playing) {
    auto o = w.lock();
    auto* c = static_cast<Clip*>(o.get());
    if (c && c->isPlaying() && c->onStage()) withScope(c->scope(), [&] { c->tick(); });
  }
  // 2. Frame listeners.
  std::vector<std::shared_ptr<DisplayObject>> listening;
  walk(stage_.get(), [&](DisplayObject* o) {
    if (o->hasListeners(EventType::Frame)) listening.push_back(o->shared_from_this());
  });
  for (auto& o : listening) {
    // An earlier listener may have taken this object off the stage. The event goes to the object
    // alone and is not passed up to its parents.
    if (!o->onStage()) continue;
    Event e{EventType::Frame, o.get(), o.get(), pointer_.x, pointer_.y};
    o->dispatch(e);
  }
  // 3. Tween steps.
  stepTweens();
  // What lies under a resting pointer may have changed (a scene changed, an item flew in):
  // over and out follow it, as they would after a move.
  if (pointerInside_) updateHover(pointer_);
}

// Timers, delays, tweens and deferred calls made inside fn belong to the given scope. The previous
// scope is put back afterwards, so calls can nest.
void Runtime::withScope(ScopeId scope, const std::function<void()>& fn) {
  if (!fn) return;
  const ScopeId saved = scope_;
  scope_ = scope;
  fn();
  scope_ = saved;
}

// ---------------------------------------------------------------------------------------------
// Tweens

TweenId Runtime::tween(std::shared_ptr<DisplayObject> obj, TweenSpec spec) {
  if (!obj) return 0;
  // A new tween of a property takes it over from any running tween of the same object.
  std::vector<TweenId> emptied;
  for (auto& [id, t] : tweens_) {
    if (t->obj.lock() != obj) continue;
    // A running tween of x and y goes on with y when a new one claims x. One left with no
    // properties is removed below without its onComplete being called; removal waits because
    // erasing here would upset the loop.
    for (auto& [p, v] : spec.to) t->drop(p);
    if (t->to.empty()) emptied.push_back(id);
  }
  for (TweenId id : emptied) {
    cancel(tweens_[id]->endEvent);
    tweens_.erase(id);
  }

  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  t->obj = obj;
  t->scope = scope_;
  for (auto& [p, v] : spec.to) {
    // Start values are read after the takeover, so the new tween sets out from wherever the old
    // one left the object.
    t->from.emplace_back(p, obj->get(p));
    t->to.emplace_back(p, v);
  }
  t->startUs = nowUs_;
  t->durUs = std::max<std::int64_t>(0, toUs(spec.seconds * 1000.0));
  t->easing = spec.ease;
  t->control = spec.control;
  t->fromXY = {obj->x(), obj->y()};
  t->toXY = t->fromXY;
  for (auto& [p, v] : spec.to) {
    if (p == "x") t->toXY.x = v;
    if (p == "y") t->toXY.y = v;
  }
  t->onUpdate = std::move(spec.onUpdate);
  t->onComplete = std::move(spec.onComplete);

  auto end = std::make_unique<Queued>();
  end->kind = Queued::Kind::TweenEnd;
  end->scope = scope_;
  // The end is a queue entry of its own, so a tween finishes at its exact time even between
  // frames. With zero duration it still finishes through the queue, not inside this call.
  end->dueUs = t->startUs + t->durUs;
  end->tween = t->id;
  t->endEvent = enqueue(std::move(end));

  const TweenId id = t->id;
  tweens_[id] = std::move(t);
  return id;
}

void Runtime::stepTweens() {
  // onUpdate may start or kill tweens, so the loop walks a copy of the ids and looks each one up
  // again.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (auto& [id, t] : tweens_) ids.push_back(id);
  for (TweenId id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;
    Tween& t = *it->second;
    auto obj = t.obj.lock();
    if (!obj) {
      cancel(t.endEvent);
      tweens_.erase(it);
      continue;
    }
    if (t.durUs <= 0 || nowUs_ >= t.startUs + t.durUs) continue;  // its end event finishes it
    // A one-second tween started at zero has a raw share of 0.5 at the 500 ms frame, which the
    // easing then bends. The check above also keeps a zero duration out of this division.
    const double p = ease(t.easing, double(nowUs_ - t.startUs) / double(t.durUs));
    t.apply(*obj, p);
    if (t.onUpdate) {
      // Copied because the callback may kill this tween, which would destroy the function while it
      // runs.
      auto fn = t.onUpdate;
      withScope(t.scope, [&] { fn(p); });
    }
  }
}

void Runtime::finishTween(TweenId id) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  // Taken out of the table before the callbacks, so onComplete can start a new tween on the same
  // object without meeting this one. If the object is gone, neither callback runs.
  std::unique_ptr<Tween> t = std::move(it->second);
  tweens_.erase(it);
  auto obj = t->obj.lock();
  if (!obj) return;
  t->apply(*obj, 1.0);
  withScope(t->scope, [&] {
    if (t->onUpdate) t->onUpdate(1.0);
    if (t->onComplete) t->onComplete();
  });
}

// The object stays where the last step put it, and neither onUpdate nor onComplete is called.
// Tweens whose object no longer exists are swept out on the way.
void Runtime::killTweensOf(const DisplayObject* obj) {
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    auto o = it->second->obj.lock();
    if (!o || o.get() == obj) {
      cancel(it->second->endEvent);
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Runtime::isTweening(const DisplayObject* obj) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& kv) { return kv.second->obj.lock().get() == obj; });
}

bool Runtime::isTweening(const DisplayObject* obj, std::string_view prop) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& kv) {
    return kv.second->obj.lock().get() == obj && kv.second->has(prop);
  });
}

// ---------------------------------------------------------------------------------------------
// Pointer input

namespace {

bool isMaskObject(const DisplayObject* o) { return o->isMask(); }

// A mask counts by its bounding box on the stage, not by its shape.
bool maskAllows(const DisplayObject* o, Point p) {
  return !o->mask() || o->mask()->stageBounds().contains(p);
}

// Whether anything visible of the object's content lies under the point.
bool touches(const DisplayObject* o, Point p) {
  // inputEnabled is deliberately absent from this test: a label that takes no input still makes
  // the container around it respond.
  if (!o->visible() || isMaskObject(o) || !maskAllows(o, p)) return false;
  if (auto* c = lw::asContainer(o)) {
    for (auto& k : c->children())
      if (touches(k.get(), p)) return true;
    return false;
  }
  return o->stageBounds().contains(p);
}

// The pointer target inside the object's subtree, or nullptr when the point passes through.
DisplayObject* targetIn(DisplayObject* o, Point p) {
  if (!o->visible() || isMaskObject(o) || !maskAllows(o, p)) return nullptr;
  auto* c = lw::asContainer(o);
  if (!c) return o->inputEnabled() && o->stageBounds().contains(p) ? o : nullptr;
  // With child input off, the container answers as a single target wherever any of its visible
  // content is touched.
  if (!c->childInputEnabled()) return c->inputEnabled() && touches(c, p) ? c : nullptr;
  const auto& kids = c->children();
  // Last child first, so the later of two overlapping siblings gets the pointer.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* t = targetIn(it->get(), p)) return t;
  }
  // A container whose children take input is not a target itself; it hears of pointer events as a
  // parent on the dispatch path.
  return nullptr;
}

}  // namespace

DisplayObject* Runtime::hitTest(Point p) const {
  DisplayObject* t = targetIn(&stage_->content(), p);
  // A target in the overlay wins over one in the content. The two layers themselves are reported
  // as no target.
  if (DisplayObject* over = targetIn(&stage_->overlay(), p)) t = over;
  if (t == &stage_->content() || t == &stage_->overlay()) return nullptr;
  return t;
}

void Runtime::dispatchPointer(EventType type, DisplayObject* target, Point p) {
  // The path is fixed before the first handler runs, and holds its objects alive.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (DisplayObject* o = target ? target : stage_.get(); o; o = o->parent())
    path.push_back(o->shared_from_this());
  // The stage hears the event even when there is no target or the target's parents do not lead up
  // to it.
  if (path.empty() || path.back().get() != stage_.get()) path.push_back(stage_);
  Event e{type, path.front().get(), nullptr, p.x, p.y};
  EventBracket event(*this);
  for (auto& o : path) o->dispatch(e);
}

void Runtime::updateHover(Point p) {
  std::vector<std::shared_ptr<DisplayObject>> next;
  if (pointerInside_) {
    for (DisplayObject* o = hitTest(p); o && o != stage_.get(); o = o->parent())
      next.push_back(o->shared_from_this());
  }
  std::vector<std::shared_ptr<DisplayObject>> prev;
  for (auto& w : hoverChain_)
    if (auto o = w.lock()) prev.push_back(o);
  auto contains = [](const auto& v, const std::shared_ptr<DisplayObject>& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  // The new chain is stored before any handler runs, so a handler that moves the pointer compares
  // against the present state. Going from one button to another in the same panel sends Out to the
  // first and Over to the second, and nothing to the panel.
  hoverChain_.clear();
  for (auto& o : next) hoverChain_.push_back(o);
  EventBracket event(*this);
  for (auto& o : prev) {  // innermost first
    if (contains(next, o)) continue;
    Event e{EventType::Out, o.get(), o.get(), p.x, p.y};
    o->dispatch(e);
  }
  for (auto it = next.rbegin(); it != next.rend(); ++it) {  // outermost first
    if (contains(prev, *it)) continue;
    Event e{EventType::Over, it->get(), it->get(), p.x, p.y};
    (*it)->dispatch(e);
  }
}

void Runtime::followDrag() {
  auto d = drag_.lock();
  if (!d || !d->parent()) return;
  // Positions are relative to the parent, so the pointer is converted to its coordinates first.
  Point local = d->parent()->globalToLocal(pointer_);
  if (dragLockCenter_) d->setPosition(local.x, local.y);
  else d->setPosition(local.x + dragOffset_.x, local.y + dragOffset_.y);
}

void Runtime::setDragged(DisplayObject* obj, bool lockCenter) {
  if (!obj) {
    drag_.reset();
    return;
  }
  drag_ = obj->weak_from_this();
  dragLockCenter_ = lockCenter;
  if (!lockCenter && obj->parent()) {
    Point local = obj->parent()->globalToLocal(pointer_);
    // With the object at x 100 and the pointer at 130 the offset is -30, so moving the pointer to
    // 150 puts the object at 120 instead of jumping to the pointer.
    dragOffset_ = {obj->x() - local.x, obj->y() - local.y};
  }
  followDrag();
}

DisplayObject* Runtime::dragged() const { return drag_.lock().get(); }

void Runtime::pointerMove(double x, double y) {
  pointer_ = {x, y};
  pointerInside_ = true;
  // The drag moves first so that hover and the hit test see the object at its new place.
  followDrag();
  updateHover(pointer_);
  dispatchPointer(EventType::Move, hitTest(pointer_), pointer_);
}

void Runtime::pointerDown(double x, double y) {
  pointer_ = {x, y};
  pointerInside_ = true;
  followDrag();
  // A finger can press without any move before it, so hover is brought up to date here and Over
  // arrives ahead of Press. The target is looked up afterwards, as those handlers may change the
  // scene.
  updateHover(pointer_);
  pointerDown_ = true;
  DisplayObject* t = hitTest(pointer_);
  pressTarget_ = t ? t->weak_from_this() : std::weak_ptr<DisplayObject>{};
  dispatchPointer(EventType::Press, t, pointer_);
}

void Runtime::pointerUp(double x, double y, bool fingerLifted) {
  // Hover is cleared only after this, so Release and Click are delivered before the Out events of
  // a lifted finger.
  releaseAt(x, y);
  if (fingerLifted) {
    // A lifted finger is nowhere: what it was over hears it go.
    pointerInside_ = false;
    updateHover(pointer_);
  }
}

void Runtime::releaseAt(double x, double y) {
  pointer_ = {x, y};
  followDrag();
  const bool wasDown = pointerDown_;
  pointerDown_ = false;
  DisplayObject* t = hitTest(pointer_);
  std::shared_ptr<DisplayObject> keep = t ? t->shared_from_this() : nullptr;
  auto pressed = pressTarget_.lock();
  // The press is used up before handlers run, so a release made from inside one cannot produce a
  // second click.
  pressTarget_.reset();
  dispatchPointer(EventType::Release, t, pointer_);
  if (!wasDown || !pressed || !keep) return;
  // A click goes to the innermost object holding both the pressed and the released object, if
  // both are still on display and the released one still takes input.
  if (!pressed->onStage() || !keep->onStage() || hitTest(pointer_) != keep.get()) return;
  // Pressing a button's label and releasing on its icon clicks the button, their nearest common
  // parent. If they share only a layer or the stage, there is no click.
  for (DisplayObject* a = pressed.get(); a && a != stage_.get(); a = a->parent()) {
    for (DisplayObject* b = keep.get(); b; b = b->parent()) {
      if (a == b) {
        if (a == &stage_->content() || a == &stage_->overlay()) return;
        dispatchPointer(EventType::Click, a, pointer_);
        return;
      }
    }
  }
}

void Runtime::pointerLeave() {
  pointerInside_ = false;
  pointerDown_ = false;
  // Forgetting the press means a later release gives no click. Out events go first, then Leave
  // reaches the stage.
  pressTarget_.reset();
  updateHover(pointer_);
  dispatchOnStage(EventType::Leave);
}

bool Runtime::handCursorWanted() const {
  // Parents are in the chain too, so a button's hand cursor holds while the pointer is over its
  // label.
  for (auto& w : hoverChain_)
    if (auto o = w.lock(); o && o->handCursor() && o->inputEnabled()) return true;
  return false;
}

void Runtime::dispatchOnStage(EventType type) {
  Event e{type, stage_.get(), stage_.get(), pointer_.x, pointer_.y};
  EventBracket event(*this);
  stage_->dispatch(e);
}

void Runtime::activate() {
  active_ = true;
  dispatchOnStage(EventType::Activate);
}

void Runtime::deactivate() {
  // Losing focus ends whatever the pointer was doing, so a drag always ends.
  pointerLeave();
  active_ = false;
  dispatchOnStage(EventType::Deactivate);
}

void Runtime::setHeld(bool held) {
  // Repeating the current value sends nothing, so HoldChange marks a real change.
  if (held == held_) return;
  held_ = held;
  dispatchOnStage(EventType::HoldChange);
}

// ---------------------------------------------------------------------------------------------
// Scopes

ScopeId Runtime::newScope() { return nextScope_++; }

void Runtime::endScope(ScopeId scope) {
  if (scope == kAppScope) return;
  audio_->stopScope(scope);
  audio_->removeLibrary(scope);
  // Only the payloads go; their keys stay in queue_ and runDue skips them when they come up.
  for (auto it = queued_.begin(); it != queued_.end();) {
    if (it->second->scope == scope && it->second->kind != Queued::Kind::Frame) {
      it = queued_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    if (it->second->scope == scope) {
      queued_.erase(it->second->endEvent);
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(deferred_, [&](const auto& d) { return d.first == scope; });
  // The whole stage is searched because a module may have put listeners on objects outside its own
  // tree. The stage is already empty late in the runtime's destructor.
  if (stage_) walk(stage_.get(), [&](DisplayObject* o) { o->removeListenersOf(scope); });
}

int Runtime::liveObjects(ScopeId scope) const {
  auto it = live_.find(scope);
  return it == live_.end() ? 0 : it->second;
}

// A running tween counts twice, once itself and once for its end entry. closeWhenUnused only asks
// whether the total is zero.
int Runtime::pendingCallbacks(ScopeId scope) const {
  int n = 0;
  for (auto& [id, q] : queued_)
    if (q->scope == scope && q->kind != Queued::Kind::Frame) ++n;
  for (auto& [id, t] : tweens_)
    if (t->scope == scope) ++n;
  for (auto& d : deferred_)
    if (d.first == scope) ++n;
  return n;
}

int Runtime::listenersOf(ScopeId scope) const {
  int n = 0;
  walk(stage_.get(), [&](DisplayObject* o) { n += o->listenerCountOf(scope); });
  return n;
}

// An expired weak pointer still holds its control block, whose code may come from the module that
// made the object, so these must be let go before that library is closed.
void Runtime::forgetExpired() {
  if (pressTarget_.expired()) pressTarget_.reset();
  if (drag_.expired()) drag_.reset();
  std::erase_if(hoverChain_, [](const auto& w) { return w.expired(); });
}

void Runtime::log(std::string_view line) {
  if (keepRecords_) logLines_.emplace_back(line);
  // A string_view need not end in a zero, so the length is passed along.
  if (logToStderr_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace lw
