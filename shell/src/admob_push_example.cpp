#include "shell/admob_push_example.h"

#include <exception>

#include "bind.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

namespace shell {

AdMobPushExample::AdMobPushExample()
    : lw::Clip("AdMobPushExample", 1),
      bta(LATCHWORK_BANNER_AD_UNIT),
      ita(LATCHWORK_INTERSTITIAL_AD_UNIT),
      rt_(lw::runtime()),
      stage_(rt_.stagePtr()) {
  // Bottom to top: the games, the overlay that holds them, the break that fronts an ad.
  place(1, 1, [] { return lw::make<GameSelector>(); });
  place(1, 1, [] { return lw::make<PauseOverlay>(); });
  place(1, 1, [] { return lw::make<WaitClip>(); });

  setFrameAction(1, [this] { firstFrame(); });
  rt_.lifecycle().setIdleMode(lw::IdleMode::KeepAwake);
  rt_.lifecycle().setAspectRatio(lw::AspectRatio::Landscape);
  // The stage outlives no root in the app, but a test may drop a root and keep its runtime:
  // the destructor takes these off again.
  rt_.stage().on(lw::EventType::Activate, "actfun", [this](const lw::Event& e) { actfun(e); });
  rt_.stage().on(lw::EventType::Deactivate, "deactfun",
                 [this](const lw::Event& e) { deactfun(e); });
  AdMobExample1();
}

AdMobPushExample::~AdMobPushExample() {
  // While the stage lives, so does the runtime that owns it.
  if (auto stage = stage_.lock()) {
    stage->off(lw::EventType::Activate, "actfun");
    stage->off(lw::EventType::Deactivate, "deactfun");
    if (timer_) rt_.cancel(timer_);
  }
}

GameSelector* AdMobPushExample::gameSelector() const {
  return child<GameSelector>("GameSelector");
}
PauseOverlay* AdMobPushExample::pauseMclip() const {
  return child<PauseOverlay>("pauseMclip");
}
WaitClip* AdMobPushExample::waitMc() const {
  return child<WaitClip>("waitMc");
}

void AdMobPushExample::firstFrame() {
  stopAt(1);
  rt_.lifecycle().setScaleMode(lw::ScaleMode::ExactFit);
  timer_ = rt_.setInterval(1000, bindWeak(this, [](AdMobPushExample& r) { r.timerfun(); }));
  preloadInterstitialAd();
  mainpageadscallfun();
  AdMobExample1();
}

void AdMobPushExample::actfun(const lw::Event&) {
  rt_.lifecycle().setIdleMode(lw::IdleMode::KeepAwake);
}

void AdMobPushExample::deactfun(const lw::Event&) {
  rt_.audio().stopAll();
  if (auto* pause = pauseMclip()) pause->stopAt(2);
  rt_.lifecycle().setIdleMode(lw::IdleMode::Normal);
}

void AdMobPushExample::AdMobExample1() {
  auto& ads = rt_.ads();
  if (!ads.isSupported()) {
    lw::debugLog("AdMob won't work on this platform!");
    return;
  }
  admobVar = true;
  ads.initialise(bta);
}

void AdMobPushExample::preloadInterstitialAd() {
  // A failed request is not the app's concern: the break goes on without an ad.
  try {
    (void)rt_.ads().requestInterstitial(ita, false);
  } catch (const std::exception&) {
  }
}

void AdMobPushExample::showPendingInterstitial() {
  auto& ads = rt_.ads();
  if (ads.isInterstitialReady()) ads.showPendingInterstitial();
}

void AdMobPushExample::mainpageadscallfun() {
  if (!admobVar) return;
  auto& ads = rt_.ads();
  ads.removeBanner();
  ads.refreshBanner();
  ads.showBanner(lw::BannerKind::Standard, lw::HAlign::Center, lw::VAlign::Top);
}

void AdMobPushExample::timerfun() {
  auto* pause = pauseMclip();
  if (!pause || pause->held()) return;
  // The count stops no sound: the games' music loops on through it and cues end whole.
  ++Data::timeCount;
  auto* wait = waitMc();
  if (Data::timeCount % 300 == 0) {
    if (wait) wait->playFrom(2);
  } else if (Data::timeCount % 100 == 0) {
    preloadInterstitialAd();
  } else if (Data::timeCount == 40) {
    if (wait) wait->playFrom(2);
  }
}

}  // namespace shell
