/*
 * Sends debug text to the current Runtime or to stderr, then implements two ad services: one that
 * turns requests down and one that draws its ads as display objects on the stage overlay. The
 * simulated one shows nothing until initialise has run. After that a request starts a timer, the
 * timer marks the ad ready, and showing it uses that readiness up. The banner follows its own path
 * and shares only the initialised flag with the interstitial.
 */
#include "platform/services.h"

#include <cstdio>

#include "platform/runtime.h"

namespace lw {

void debugLog(std::string_view line) {
  if (Runtime* rt = Runtime::currentOrNull()) {
    rt->log(line);
  } else {
    // A string_view need not end in a null byte, so the precision limits how much is read.
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  }
}

bool UnsupportedAdService::isSupported() {
  record("isSupported");
  return false;
}
void UnsupportedAdService::initialise(const std::string& unit) { record("initialise " + unit); }
bool UnsupportedAdService::requestInterstitial(const std::string& unit, bool show) {
  record("requestInterstitial " + unit + (show ? " show" : " noshow"));
  return false;
}
bool UnsupportedAdService::isInterstitialReady() {
  record("isInterstitialReady");
  return false;
}
void UnsupportedAdService::showPendingInterstitial() { record("showPendingInterstitial"); }
void UnsupportedAdService::removeBanner() { record("removeBanner"); }
void UnsupportedAdService::refreshBanner() { record("refreshBanner"); }
void UnsupportedAdService::showBanner(BannerKind, HAlign, VAlign) { record("showBanner"); }

// ---------------------------------------------------------------------------------------------

SimulatedAdService::SimulatedAdService(Runtime& rt) : rt_(rt) {}

SimulatedAdService::~SimulatedAdService() = default;

bool SimulatedAdService::isSupported() {
  record("isSupported");
  return true;
}

void SimulatedAdService::initialise(const std::string& unit) {
  record("initialise " + unit);
  initialised_ = true;
}

// Returns true when an ad is loading or already loaded, and false only before initialise. A repeat
// request changes nothing, so the first one's show choice stands until its load ends.
bool SimulatedAdService::requestInterstitial(const std::string& unit, bool show) {
  record("requestInterstitial " + unit + (show ? " show" : " noshow"));
  if (!initialised_) return false;
  if (ready_ || loading_) return true;  // one interstitial at a time, as a real service keeps
  loading_ = true;
  showWhenLoaded_ = show;
  rt_.withScope(kAppScope, [&] {
    loadTimer_ = rt_.setTimeout(kLoadDelayMs, [this] {
      // The flags settle before the show call, because showPendingInterstitial returns early
      // unless ready_ is set.
      loading_ = false;
      ready_ = true;
      loadTimer_ = 0;
      if (showWhenLoaded_) showPendingInterstitial();
    });
  });
  return true;
}

bool SimulatedAdService::isInterstitialReady() {
  record("isInterstitialReady");
  return initialised_ && ready_;
}

void SimulatedAdService::showPendingInterstitial() {
  record("showPendingInterstitial");
  // While a panel is still up this leaves ready_ alone, so an ad loaded meanwhile can be shown by
  // a call made after closing.
  if (!initialised_ || !ready_ || interstitial_) return;
  ready_ = false;
  Stage& st = rt_.stage();
  rt_.withScope(kAppScope, [&] {
    auto panel = std::make_shared<Container>("test_interstitial");
    const double w = st.stageWidth(), h = st.stageHeight();
    panel->addChild(std::make_shared<Shape>("backdrop", Shape::Kind::Rect, Rect::of(0, 0, w, h),
                                            0x1B2A3A, 0.97));
    auto frame = std::make_shared<Shape>("frame", Shape::Kind::RoundRect,
                                         Rect::of(w * 0.15, h * 0.2, w * 0.7, h * 0.6), 0xF4F1E8);
    frame->setStroke(0xE0A526, 4);
    panel->addChild(frame);
    auto title = std::make_shared<TextField>("label", Rect::of(w * 0.15, h * 0.36, w * 0.7, 60),
                                             "Test interstitial ad", 34, 0x1B2A3A);
    title->setAlign(TextField::Align::Center);
    title->setBold(true);
    panel->addChild(title);
    auto note = std::make_shared<TextField>("note", Rect::of(w * 0.15, h * 0.52, w * 0.7, 40),
                                            "Simulated ad service: no real ad is shown", 18,
                                            0x4A5A6A);
    note->setAlign(TextField::Align::Center);
    panel->addChild(note);
    auto close = std::make_shared<Container>("close");
    close->addChild(std::make_shared<Shape>("disc", Shape::Kind::Ellipse,
                                            Rect::of(0, 0, 56, 56), 0xE0A526));
    auto x = std::make_shared<TextField>("x", Rect::of(0, 8, 56, 40), "X", 30, 0x1B2A3A);
    x->setAlign(TextField::Align::Center);
    x->setBold(true);
    close->addChild(x);
    // The frame's top right corner is at (0.85w, 0.2h), and the 56-unit disc overhangs it by 16
    // each way. On an 800 by 600 stage the corner is (680, 120) and the disc spans 640 to 696
    // across and 104 to 160 down.
    close->setPosition(w * 0.85 - 40, h * 0.2 - 16);
    close->setHandCursor(true);
    close->on(EventType::Click, "closeInterstitial", [this](const Event&) { closeInterstitial(); });
    panel->addChild(close);
    interstitial_ = panel;
    st.overlay().addChild(panel);
  });
}

void SimulatedAdService::closeInterstitial() {
  record("closeInterstitial");
  if (!interstitial_) return;
  // Moving the pointer out empties the member before the panel is detached, and the local keeps
  // the panel alive until removeFromParent has returned.
  auto gone = std::move(interstitial_);
  gone->removeFromParent();
}

void SimulatedAdService::removeBanner() {
  record("removeBanner");
  if (!banner_) return;
  auto gone = std::move(banner_);
  gone->removeFromParent();
}

void SimulatedAdService::refreshBanner() { record("refreshBanner"); }

void SimulatedAdService::showBanner(BannerKind, HAlign h, VAlign v) {
  record("showBanner");
  // A banner already up stays where it is, even if the new alignment differs; removeBanner has to
  // come first to move it.
  if (!initialised_ || banner_) return;
  Stage& st = rt_.stage();
  rt_.withScope(kAppScope, [&] {
    const double w = 400, bh = 40;
    // On an 800 by 600 stage, Right gives x = 400, Left 0 and anything else 200; Top gives y = 0
    // and any other vertical choice 560.
    double x = h == HAlign::Left ? 0 : h == HAlign::Right ? st.stageWidth() - w
                                                          : (st.stageWidth() - w) / 2;
    double y = v == VAlign::Top ? 0 : st.stageHeight() - bh;
    auto banner = std::make_shared<Container>("test_banner");
    auto back = std::make_shared<Shape>("back", Shape::Kind::Rect, Rect::of(0, 0, w, bh), 0xFFF6D5);
    back->setStroke(0xB08A1E, 2);
    banner->addChild(back);
    auto badge = std::make_shared<Shape>("badge", Shape::Kind::RoundRect, Rect::of(6, 8, 48, 24),
                                         0xE0A526);
    badge->setRadius(4);
    banner->addChild(badge);
    auto ad = std::make_shared<TextField>("badge_text", Rect::of(6, 10, 48, 22), "AD", 15, 0xFFFFFF);
    ad->setAlign(TextField::Align::Center);
    ad->setBold(true);
    banner->addChild(ad);
    banner->addChild(std::make_shared<TextField>("label", Rect::of(64, 9, w - 70, 26),
                                                 "Test banner ad", 17, 0x4A3A0A));
    banner->setPosition(x, y);
    banner_ = banner;
    st.overlay().addChild(banner);
  });
}

}  // namespace lw
