#include "platform/clip.h"

#include <algorithm>

#include "platform/runtime.h"
#include "platform/services.h"

namespace lw {

Clip::Clip(std::string name, int totalFrames) : Container(std::move(name)) {
  setTotalFrames(totalFrames);
}

Clip::~Clip() = default;

void Clip::setTotalFrames(int n) {
  total_ = std::max(1, n);
  labels_.resize(std::size_t(total_));
  actions_.resize(std::size_t(total_));
  frame_ = std::min(frame_, total_);
}

void Clip::setLabel(int frame, std::string label) {
  if (frame < 1) return;
  if (frame > total_) setTotalFrames(frame);
  labels_[std::size_t(frame - 1)] = std::move(label);
}

void Clip::setFrameAction(int frame, Action action) {
  if (frame < 1) return;
  if (frame > total_) setTotalFrames(frame);
  actions_[std::size_t(frame - 1)] = std::move(action);
}

void Clip::place(int first, int last, Factory factory) {
  if (last > total_) setTotalFrames(last);
  placements_.push_back(Placement{std::max(1, first), last, std::move(factory), {}});
}

std::string Clip::currentLabel() const {
  for (int f = frame_; f >= 1; --f)
    if (!labels_[std::size_t(f - 1)].empty()) return labels_[std::size_t(f - 1)];
  return {};
}

std::string Clip::currentFrameLabel() const { return labels_[std::size_t(frame_ - 1)]; }

int Clip::frameOf(std::string_view label) const {
  for (int f = 1; f <= total_; ++f)
    if (labels_[std::size_t(f - 1)] == label) return f;
  return 0;
}

int Clip::resolve(std::string_view label) const {
  int f = frameOf(label);
  if (f == 0) debugLog("clip '" + name() + "' has no frame labelled '" + std::string(label) + "'");
  return f;
}

void Clip::stopAt(int frame) { enter(frame, false); }
void Clip::playFrom(int frame) { enter(frame, true); }

void Clip::stopAt(std::string_view label) {
  if (int f = resolve(label)) enter(f, false);
}

void Clip::playFrom(std::string_view label) {
  if (int f = resolve(label)) enter(f, true);
}

void Clip::nextFrame() {
  if (frame_ < total_) enter(frame_ + 1, false);
  else if (wraps_ && total_ > 1) enter(1, false);
  else playing_ = false;
}

void Clip::start() {
  if (started_) return;
  started_ = true;
  frame_ = 0;  // so that every placement on frame 1 is built
  enter(1, autoPlay_);
}

void Clip::tick() {
  if (!playing_) return;
  if (frame_ < total_) enter(frame_ + 1, true);
  else if (loops_ && total_ > 1) enter(1, true);
  else playing_ = false;
}

void Clip::enter(int frame, bool play) {
  frame = std::clamp(frame, 1, total_);
  if (started_ && frame == frame_) {
    playing_ = play;
    return;
  }
  if (!started_) {
    // A jump on a clip that was never displayed builds it there at once.
    started_ = true;
    frame_ = 0;
  }
  const int from = frame_;
  frame_ = frame;
  playing_ = play;
  const unsigned gen = ++generation_;

  auto holds = [](const Placement& p, int f) { return f >= p.first && f <= p.last; };

  // Leave: the frame's own children whose span does not hold the new frame go.
  for (Placement& p : placements_) {
    if (holds(p, frame)) continue;
    if (auto inst = p.instance.lock(); inst && inst->parent() == this) removeChild(inst.get());
    p.instance.reset();
  }

  // Enter: build the children whose span holds the new frame and that are not standing here.
  Runtime* rt = Runtime::currentOrNull();
  for (std::size_t i = 0; i < placements_.size(); ++i) {
    Placement& p = placements_[i];
    if (!holds(p, frame)) continue;
    // A span the play head stays inside keeps what stands there, and one of its children that
    // was moved elsewhere or removed is not built again until the span is entered anew.
    if (holds(p, from)) continue;
    std::shared_ptr<DisplayObject> made;
    if (rt) {
      rt->withScope(scope(), [&] { made = p.factory ? p.factory() : nullptr; });
    } else if (p.factory) {
      made = p.factory();
    }
    p.instance = made;
    if (!made) continue;
    // Depth follows placement order: insert below the first later placement standing here.
    std::size_t at = numChildren();
    for (std::size_t j = i + 1; j < placements_.size(); ++j) {
      auto later = placements_[j].instance.lock();
      if (later && later->parent() == this) {
        at = std::size_t(indexOf(later.get()));
        break;
      }
    }
    if (rt) {
      rt->withScope(scope(), [&] { addChildAt(made, at); });
    } else {
      addChildAt(made, at);
    }
    // A child's frame action may have moved this clip on; the newer jump has done the rest.
    if (gen != generation_) return;
  }

  const Action& action = actions_[std::size_t(frame - 1)];
  if (action) {
    Action keep = action;  // the action may replace itself
    if (rt) rt->withScope(scope(), keep);
    else keep();
  }
}

}  // namespace lw
