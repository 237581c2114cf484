// The short caption of an answer: a few words in a rounded label beside where the player
// pressed ("Nothing here"), plain for a moment and then fading, so that the answer is still to
// be read when the player looks at what the tap did. It takes no press and covers no control.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "engine/play_controls.h"
#include "play_clips.h"
#include "platform/runtime.h"

namespace lw::engine {

namespace {

constexpr double kSize = 18;   // the words' font size
constexpr double kPadX = 14;   // the label's margin either side of the words
constexpr double kHeight = 34;
constexpr double kAbove = 34;  // from the press up to the label's bottom edge, clear of a finger
// What the caption must keep clear of on any play scene: the banner band and every control
// that stands over one kind of scene or another.
constexpr lw::Rect kKeepClear[] = {lw::stage::kBannerBand, controls::kClock,
                                   lw::stage::kHomeButton, controls::kMenuButton,
                                   controls::kBar,         controls::kLeftArrow,
                                   controls::kRightArrow,  controls::kBackArrow,
                                   controls::kCloseButton};
// The least room left between the caption and the stage's edges, so that it reads as a label
// on the scene and not as something cut off by the screen.
constexpr double kEdge = 8;
// The dynamic property the fade runs on.
constexpr const char* kFade = "captionT";
// The share of the caption's time it stays fully plain before it starts to fade.
constexpr double kPlain = 0.55;

bool clear(lw::Rect box) {
  if (box.x < kEdge || box.y < kEdge || box.right() > art::kStageW - kEdge ||
      box.bottom() > art::kStageH - kEdge)
    return false;
  return std::none_of(std::begin(kKeepClear), std::end(kKeepClear),
                      [&](lw::Rect c) { return box.overlaps(c); });
}

}  // namespace

lw::Rect GameTimeline::captionBox(lw::Point at, double width) {
  // Above the press, centred on it; else the nearest place clear of every control, looked for
  // on a grid around that spot.
  const double cx = at.x - width / 2, cy = at.y - kAbove - kHeight;
  lw::Rect best = lw::Rect::of((art::kStageW - width) / 2, (art::kStageH - kHeight) / 2, width,
                               kHeight);
  double bestDistance = std::numeric_limits<double>::infinity();
  for (double dy = -240; dy <= 480; dy += 8) {
    for (double dx = -800; dx <= 800; dx += 8) {
      const double d = std::hypot(dx, dy);
      if (d >= bestDistance) continue;
      const lw::Rect box = lw::Rect::of(cx + dx, cy + dy, width, kHeight);
      if (!clear(box)) continue;
      best = box;
      bestDistance = d;
    }
  }
  return best;
}

void GameTimeline::showCaption(const std::string& text, lw::Point at) {
  auto* caption = named<lw::Container>("captionMc");
  if (!caption || gameEnd) return;
  const PlayTheme& t = config_.theme;
  // DejaVu Sans Bold runs a little wider than six tenths of an em a character.
  const double width = std::ceil(double(text.size()) * kSize * 0.62) + 2 * kPadX;
  const lw::Rect box = captionBox(at, width);
  caption->removeChildren();
  auto plate = std::make_shared<lw::Shape>("plate", lw::Shape::Kind::RoundRect,
                                           lw::Rect::of(0, 0, box.w, box.h), t.panel, 0.94);
  plate->setRadius(box.h / 2);
  plate->setStroke(t.panelEdge, 2);
  plate->setInputEnabled(false);
  caption->addChild(plate);
  caption->addChild(art::words("words", lw::Rect::of(0, (box.h - kSize * 1.3) / 2, box.w,
                                                     kSize * 1.3),
                               text, kSize, t.text, true));
  caption->setPosition(box.x, box.y);
  caption->setAlpha(1);
  caption->setVisible(true);

  lw::Runtime& rt = lw::runtime();
  rt.killTweensOf(caption);
  caption->set(kFade, 0);
  std::weak_ptr<lw::DisplayObject> weak = caption->weak_from_this();
  lw::TweenSpec spec;
  spec.to = {{kFade, 1}};
  spec.seconds = kCaptionSeconds;
  spec.ease = lw::Ease::Linear;
  spec.onUpdate = [weak](double p) {
    if (auto c = weak.lock()) c->setAlpha(p < kPlain ? 1 : 1 - (p - kPlain) / (1 - kPlain));
  };
  spec.onComplete = [weak] {
    if (auto c = weak.lock()) c->setVisible(false);
  };
  rt.tween(*caption, std::move(spec));
}

void GameTimeline::hideCaption() {
  auto* caption = named("captionMc");
  if (!caption) return;
  if (lw::Runtime* rt = lw::Runtime::currentOrNull()) rt->killTweensOf(caption);
  caption->setVisible(false);
}

}  // namespace lw::engine
