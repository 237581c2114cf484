/*
 * Plays the ad break as a timeline of 50 frames that rests on frame 1 until the root's timer calls
 * playFrom(2). The constructor lays out the cover, words, progress bar and dot ring in advance, so
 * the animation comes from which frames each child spans. Frame actions near the end call back
 * into the parent root to show the ad and then hold the app.
 */
#include "shell/wait_clip.h"

#include <cmath>
#include <numbers>

#include "looks.h"
#include "shell/app_root.h"
#include "shell/pause_overlay.h"

namespace shell {

using namespace looks;

namespace {

constexpr int kFirst = 2;
constexpr int kLast = WaitClip::kFrames;
// The progress bar fills in steps as the break plays.
constexpr int kSegments = 12;
constexpr double kBarX = 250, kBarY = 318, kBarW = 300, kBarH = 16;
// A ring of dots turns around the latch, one bright dot per frame.
constexpr int kDots = 8;
constexpr double kRingX = 400, kRingY = 396, kRingR = 30, kDotR = 6;

}  // namespace

WaitClip::WaitClip() : lw::Clip("waitMc", kFrames) {
  // The cover takes every press while the break plays.
  place(kFirst, kLast,
        [] { return art("cover", "shell/adbreak.svg", lw::Rect::of(0, 0, kStageW, kStageH)); });
  place(kFirst, kLast, [] {
    return words("breakTitle",
                 {"A short break", lw::Rect::of(0, 168, kStageW, 60), 46, kCream, true});
  });
  place(kFirst, kLast, [] {
    return words("breakText", {"Your game stays just as you left it; its clock keeps running.",
                               lw::Rect::of(0, 234, kStageW, 34), 22, 0xC9D2E3});
  });
  place(kFirst, kLast, [] {
    auto track =
        std::make_shared<lw::Shape>("track", lw::Shape::Kind::RoundRect,
                                    lw::Rect::of(kBarX, kBarY, kBarW, kBarH), 0x000000, 0.35);
    track->setRadius(kBarH / 2);
    track->setStroke(0x8C7A55, 1.5);
    return track;
  });
  // Integer division: 49 frames over 12 segments gives 4, so segments appear at frames 2, 6, 10
  // and so on up to 46, and each stays to the end.
  const int span = (kLast - kFirst + 1) / kSegments;
  for (int k = 0; k < kSegments; ++k) {
    place(kFirst + k * span, kLast, [k] {
      // Each segment has 25 units of the bar and draws 22 of them, leaving 1.5 free on either
      // side.
      const double w = kBarW / kSegments;
      auto seg = std::make_shared<lw::Shape>(
          "seg" + std::to_string(k + 1), lw::Shape::Kind::RoundRect,
          lw::Rect::of(kBarX + k * w + 1.5, kBarY + 2.5, w - 3, kBarH - 5), kBrass, 1);
      seg->setRadius((kBarH - 5) / 2);
      return seg;
    });
  }
  for (int f = kFirst; f <= kLast; ++f) {
    const int lit = f % kDots;
    for (int d = 0; d < kDots; ++d) {
      // The quarter turn taken off puts dot 0 at the top of the ring.
      const double a = 2 * std::numbers::pi * d / kDots - std::numbers::pi / 2;
      const double cx = kRingX + kRingR * std::cos(a), cy = kRingY + kRingR * std::sin(a);
      // Each dot dims with its distance behind the lit one, so the ring seems to turn.
      const int behind = (lit - d + kDots) % kDots;
      // The dots behind the lit one get 0.6, 0.45, 0.3 and 0.15, and the floor of 0.15 keeps the
      // rest visible.
      const double alpha = behind == 0 ? 1.0 : std::max(0.15, 0.75 - 0.15 * behind);
      place(f, f, [=] {
        return std::make_shared<lw::Shape>(
            "dot", lw::Shape::Kind::Ellipse,
            lw::Rect::of(cx - kDotR, cy - kDotR, 2 * kDotR, 2 * kDotR), kBrass, alpha);
      });
    }
  }

  setFrameAction(1, [this] { stop(); });
  setFrameAction(kShowFrame, [this] {
    if (auto* root = dynamic_cast<AppRoot*>(parent())) root->showPendingInterstitial();
  });
  // Holding stops the root's count too, since tickAdSchedule returns early while the overlay is
  // held.
  setFrameAction(kHoldFrame, [this] {
    if (auto* root = dynamic_cast<AppRoot*>(parent()))
      if (auto* pause = root->pauseOverlay()) pause->stopAt(2);
  });
  // Back to frame 1, whose action stops the clip until the next break.
  setFrameAction(kFrames, [this] { stopAt(1); });
}

}  // namespace shell
