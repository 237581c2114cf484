// The "nothing here" answer of decor, and the wiggle it shares with a failed use of an item.

#include "engine/decor.h"

#include <cmath>
#include <numbers>

#include "platform/runtime.h"

namespace lw::engine {

namespace {

// The dynamic properties the wiggle runs on: its progress, and the x to come back to.
constexpr const char* kProgress = "wiggle";
constexpr const char* kRestX = "wiggleRestX";

}  // namespace

bool wiggling(const lw::DisplayObject& obj) {
  const lw::Runtime* rt = lw::Runtime::currentOrNull();
  return rt && rt->isTweening(&obj, kProgress);
}

void wiggle(lw::DisplayObject& obj, double swing) {
  lw::Runtime& rt = lw::runtime();
  // The resting x is taken only when no wiggle runs: a wiggle that is restarted must not take
  // a swung-out x for the place to come back to.
  if (!wiggling(obj)) obj.set(kRestX, obj.x());
  obj.set(kProgress, 0);
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{kProgress, 1}};
  spec.seconds = kWiggleSeconds;
  spec.ease = lw::Ease::Linear;
  // Three swings, each smaller than the one before.
  spec.onUpdate = [weak, swing](double t) {
    if (auto o = weak.lock()) {
      const double damp = 1 - t;
      o->setX(o->get(kRestX) + swing * damp * std::sin(t * 3 * 2 * std::numbers::pi));
    }
  };
  spec.onComplete = [weak] {
    if (auto o = weak.lock()) o->setX(o->get(kRestX));
  };
  rt.tween(obj, std::move(spec));
}

void answerNothing(lw::DisplayObject& obj) {
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  obj.on(lw::EventType::Press, kNothingHandler, [weak](const lw::Event&) {
    auto o = weak.lock();
    if (!o) return;
    wiggle(*o);
    lw::Runtime& rt = lw::runtime();
    rt.withScope(o->scope(), [&] { rt.audio().play(kNothingSound); });
  });
}

bool answersNothing(const lw::DisplayObject& obj) {
  return obj.hasListener(lw::EventType::Press, kNothingHandler);
}

lw::Clip::Factory decor(DecorSpec spec) {
  return [spec] {
    auto art = std::make_shared<lw::Art>(spec.name, spec.art, spec.box);
    art->setPosition(spec.at.x, spec.at.y);
    answerNothing(*art);
    return art;
  };
}

}  // namespace lw::engine
