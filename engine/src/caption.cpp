// The short caption of an answer: a few words in a rounded label beside where the player
// pressed ("Nothing here"), plain for a moment and then fading, so that the answer is still to
// be read when the player looks at what the tap did. It takes no press and covers no control.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
// The least room left between the caption and the stage's edges, and below the banner band, so
// that it reads as a label on the scene and not as something cut off or tucked under the band.
constexpr double kEdge = 8;
// The least contrast of the words against their own label, and the dark rim round the label that
// sets it off from a scene of any shade.
constexpr double kLeastContrast = 4.5;
constexpr std::uint32_t kRim = 0x140c06;
constexpr double kRimWidth = 3;
constexpr double kDrop = 3;  // how far the shadow falls below the rim
// The dynamic property the fade runs on.
constexpr const char* kFade = "captionT";
// The share of the caption's time it stays fully plain before it starts to fade.
constexpr double kPlain = 0.6;

bool clear(lw::Rect label, const std::optional<lw::Rect>& avoid) {
  // The label with its rim and the shadow below it.
  const lw::Rect box = lw::Rect::of(label.x - kRimWidth, label.y - kRimWidth,
                                    label.w + 2 * kRimWidth, label.h + 2 * kRimWidth + kDrop);
  if (box.x < kEdge || box.y < lw::stage::kBannerBand.bottom() + kEdge ||
      box.right() > art::kStageW - kEdge || box.bottom() > art::kStageH - kEdge)
    return false;
  if (avoid && box.overlaps(*avoid)) return false;
  return std::none_of(std::begin(kKeepClear), std::end(kKeepClear),
                      [&](lw::Rect c) { return box.overlaps(c); });
}

std::uint32_t scaled(std::uint32_t rgb, double k) {
  auto ch = [&](int shift) {
    return std::uint32_t(std::clamp(std::lround(double((rgb >> shift) & 0xFF) * k), 0L, 255L))
           << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

}  // namespace

double relativeLuminance(std::uint32_t rgb) {
  auto lin = [](std::uint32_t c) {
    const double v = double(c & 0xFF) / 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(rgb >> 16) + 0.7152 * lin(rgb >> 8) + 0.0722 * lin(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t captionPlate(std::uint32_t panel, std::uint32_t text) {
  // The panel's own colour where the words read on it; else the panel darkened (light words) or
  // lightened (dark words) step by step until they do.
  const bool lightWords = relativeLuminance(text) > relativeLuminance(panel);
  std::uint32_t plate = panel;
  for (int step = 0; step < 40 && contrastRatio(text, plate) < kLeastContrast; ++step) {
    plate = lightWords ? scaled(plate, 0.92) : scaled(plate, 1.08) | 0x101010;
  }
  return plate;
}

lw::Rect GameTimeline::captionBox(lw::Point at, double width, std::optional<lw::Rect> avoid) {
  // Above the press, centred on it; else the nearest place clear of every control (and of what
  // the caption is about, when that is given), looked for on a grid around that spot.
  const double cx = at.x - width / 2, cy = at.y - kAbove - kHeight;
  lw::Rect best = lw::Rect::of((art::kStageW - width) / 2, (art::kStageH - kHeight) / 2, width,
                               kHeight);
  double bestDistance = std::numeric_limits<double>::infinity();
  for (double dy = -240; dy <= 480; dy += 8) {
    for (double dx = -800; dx <= 800; dx += 8) {
      const double d = std::hypot(dx, dy);
      if (d >= bestDistance) continue;
      const lw::Rect box = lw::Rect::of(cx + dx, cy + dy, width, kHeight);
      if (!clear(box, avoid)) continue;
      best = box;
      bestDistance = d;
    }
  }
  // Nowhere clear of what it is about: then clear of the controls at least.
  if (avoid && std::isinf(bestDistance)) return captionBox(at, width);
  return best;
}

std::optional<lw::Rect> GameTimeline::keepOff(lw::Rect thing) {
  if (thing.w <= 0 || thing.h <= 0 || thing.w * thing.h > art::kStageW * art::kStageH / 4 ||
      thing.h > art::kStageH / 2)
    return std::nullopt;
  return thing;
}

void GameTimeline::showCaption(const std::string& text, lw::Point at,
                               std::optional<lw::Rect> avoid) {
  auto* caption = named<lw::Container>("captionMc");
  if (!caption || gameEnd) return;
  const PlayTheme& t = config_.theme;
  // DejaVu Sans Bold runs a little wider than six tenths of an em a character.
  const double width = std::ceil(double(text.size()) * kSize * 0.62) + 2 * kPadX;
  const lw::Rect box = captionBox(at, width, avoid);
  caption->removeChildren();
  // A soft shadow below, a dark rim round the label, then the label in the panel's colour (made
  // deep enough for the words) with the game's edge colour inside the rim.
  auto shadow = std::make_shared<lw::Shape>(
      "shadow", lw::Shape::Kind::RoundRect,
      lw::Rect::of(-kRimWidth, kDrop - kRimWidth, box.w + 2 * kRimWidth, box.h + 2 * kRimWidth),
      0x000000, 0.35);
  shadow->setRadius(box.h / 2 + kRimWidth);
  auto rim = std::make_shared<lw::Shape>(
      "rim", lw::Shape::Kind::RoundRect,
      lw::Rect::of(-kRimWidth, -kRimWidth, box.w + 2 * kRimWidth, box.h + 2 * kRimWidth), kRim,
      1);
  rim->setRadius(box.h / 2 + kRimWidth);
  auto plate = std::make_shared<lw::Shape>("plate", lw::Shape::Kind::RoundRect,
                                           lw::Rect::of(0, 0, box.w, box.h),
                                           captionPlate(t.panel, t.text), 1);
  plate->setRadius(box.h / 2);
  plate->setStroke(t.panelEdge, 2);
  for (const auto& s : {shadow, rim, plate}) {
    s->setInputEnabled(false);
    caption->addChild(s);
  }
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
