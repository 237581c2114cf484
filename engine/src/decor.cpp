// The "nothing here" answer of decor, and the wiggle it shares with a failed use of an item.

#include "engine/decor.h"

#include <cmath>
#include <numbers>

#include "engine/game_timeline.h"
#include "platform/runtime.h"

namespace lw::engine {

namespace {

// The dynamic properties the wiggle runs on: its progress, and the x to come back to.
constexpr const char* kProgress = "wiggle";
constexpr const char* kRestX = "wiggleRestX";
// The swing of the wiggle under way; 0 once it was ended, so that its last steps leave x alone.
constexpr const char* kSwing = "wiggleSwing";

}  // namespace

bool wiggling(const lw::DisplayObject& obj) {
  const lw::Runtime* rt = lw::Runtime::currentOrNull();
  return rt && obj.get(kSwing) != 0 && rt->isTweening(&obj, kProgress);
}

void wiggle(lw::DisplayObject& obj, double swing, double seconds) {
  lw::Runtime& rt = lw::runtime();
  // The resting x is taken only when no wiggle runs: a wiggle that is restarted must not take
  // a swung-out x for the place to come back to.
  if (!wiggling(obj)) obj.set(kRestX, obj.x());
  obj.set(kProgress, 0);
  obj.set(kSwing, swing);
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{kProgress, 1}};
  spec.seconds = seconds;
  spec.ease = lw::Ease::Linear;
  // Three swings, each smaller than the one before.
  spec.onUpdate = [weak](double t) {
    auto o = weak.lock();
    if (!o || o->get(kSwing) == 0) return;
    const double damp = 1 - t;
    o->setX(o->get(kRestX) + o->get(kSwing) * damp * std::sin(t * 3 * 2 * std::numbers::pi));
  };
  spec.onComplete = [weak] {
    auto o = weak.lock();
    if (!o || o->get(kSwing) == 0) return;
    o->setX(o->get(kRestX));
    o->set(kSwing, 0);
  };
  rt.tween(obj, std::move(spec));
}

void endWiggle(lw::DisplayObject& obj) {
  // A wiggle whose tween was killed (the object was moved) left x to its mover already.
  if (wiggling(obj)) obj.setX(obj.get(kRestX));
  obj.set(kSwing, 0);
}

void answerNothing(lw::DisplayObject& obj) {
  std::weak_ptr<lw::DisplayObject> weak = obj.weak_from_this();
  obj.on(lw::EventType::Press, kNothingHandler, [weak](const lw::Event& e) {
    auto o = weak.lock();
    if (!o) return;
    wiggle(*o);
    lw::Runtime& rt = lw::runtime();
    rt.withScope(o->scope(), [&] { rt.audio().play(kNothingSound); });
    for (lw::Container* p = o->parent(); p; p = p->parent()) {
      if (auto* game = dynamic_cast<GameTimeline*>(p)) {
        game->showCaption(kNothingCaption, {e.stageX, e.stageY},
                          GameTimeline::keepOff(o->stageBounds()));
        break;
      }
    }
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
