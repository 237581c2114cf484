#include "shell/app_root.h"

#include <exception>

#include "bind.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

namespace shell {

AppRoot::AppRoot()
    : lw::Clip("AdMobPushExample", 1),
      bannerAdUnit(LATCHWORK_BANNER_AD_UNIT),
      interstitialAdUnit(LATCHWORK_INTERSTITIAL_AD_UNIT),
      rt_(lw::runtime()),
      stage_(rt_.stagePtr()) {
  // Bottom to top: the games, the overlay that holds them, the break that fronts an ad.
  place(1, 1, [] { return std::make_shared<GameSelector>(); });
  place(1, 1, [] { return std::make_shared<PauseOverlay>(); });
  place(1, 1, [] { return std::make_shared<WaitClip>(); });

  setFrameAction(1, [this] { firstFrame(); });
  rt_.lifecycle().setIdleMode(lw::IdleMode::KeepAwake);
  rt_.lifecycle().setAspectRatio(lw::AspectRatio::Landscape);
  // The stage outlives no root in the app, but a test may drop a root and keep its runtime:
  // the destructor takes these off again.
  rt_.stage().on(lw::EventType::Activate, "actfun", [this](const lw::Event& e) { onActivate(e); });
  rt_.stage().on(lw::EventType::Deactivate, "deactfun",
                 [this](const lw::Event& e) { onDeactivate(e); });
  initialiseAds();
}

AppRoot::~AppRoot() {
  // While the stage lives, so does the runtime that owns it.
  if (auto stage = stage_.lock()) {
    stage->off(lw::EventType::Activate, "actfun");
    stage->off(lw::EventType::Deactivate, "deactfun");
    if (timer_) rt_.cancel(timer_);
  }
}

GameSelector* AppRoot::gameSelector() const {
  return child<GameSelector>("GameSelector");
}
PauseOverlay* AppRoot::pauseOverlay() const {
  return child<PauseOverlay>("pauseMclip");
}
WaitClip* AppRoot::waitClip() const {
  return child<WaitClip>("waitMc");
}

void AppRoot::firstFrame() {
  stopAt(1);
  rt_.lifecycle().setScaleMode(lw::ScaleMode::ExactFit);
  timer_ = rt_.setInterval(1000, bindWeak(this, [](AppRoot& r) { r.tickAdSchedule(); }));
  preloadInterstitialAd();
  showMainPageBanner();
  initialiseAds();
}

void AppRoot::onActivate(const lw::Event&) {
  rt_.lifecycle().setIdleMode(lw::IdleMode::KeepAwake);
}

void AppRoot::onDeactivate(const lw::Event&) {
  rt_.audio().stopAll();
  if (auto* pause = pauseOverlay()) pause->stopAt(2);
  rt_.lifecycle().setIdleMode(lw::IdleMode::Normal);
}

void AppRoot::initialiseAds() {
  auto& ads = rt_.ads();
  if (!ads.isSupported()) {
    lw::debugLog("AdMob won't work on this platform!");
    return;
  }
  adsInitialised = true;
  ads.initialise(bannerAdUnit);
}

void AppRoot::preloadInterstitialAd() {
  // A failed request is not the app's concern: the break goes on without an ad.
  try {
    (void)rt_.ads().requestInterstitial(interstitialAdUnit, false);
  } catch (const std::exception&) {
  }
}

void AppRoot::showPendingInterstitial() {
  auto& ads = rt_.ads();
  if (ads.isInterstitialReady()) ads.showPendingInterstitial();
}

void AppRoot::showMainPageBanner() {
  if (!adsInitialised) return;
  auto& ads = rt_.ads();
  ads.removeBanner();
  ads.refreshBanner();
  ads.showBanner(lw::BannerKind::Standard, lw::HAlign::Center, lw::VAlign::Top);
}

void AppRoot::tickAdSchedule() {
  auto* pause = pauseOverlay();
  if (!pause || pause->held()) return;
  // The count stops no sound: the games' music loops on through it and cues end whole.
  ++Data::timeCount;
  auto* wait = waitClip();
  if (Data::timeCount % 300 == 0) {
    if (wait) wait->playFrom(2);
  } else if (Data::timeCount % 100 == 0) {
    preloadInterstitialAd();
  } else if (Data::timeCount == 40) {
    if (wait) wait->playFrom(2);
  }
}

}  // namespace shell
