#pragma once

#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/runtime.h"

namespace shell {

class GameSelector;
class PauseOverlay;
class WaitClip;

// The app's root: one frame holding the game selector, the pause overlay and the ad-break clip,
// above one another in that order. It keeps the device awake, holds the app when it loses focus,
// and runs the ad schedule on a one-second timer.
class AppRoot : public lw::Clip {
 public:
  // Runs with the runtime current, once, at launch.
  AppRoot();
  ~AppRoot() override;

  // Stage lifecycle handlers.
  void onActivate(const lw::Event& e);
  void onDeactivate(const lw::Event& e);

  // The ad control.
  void initialiseAds();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void showMainPageBanner();
  void tickAdSchedule();

  // The banner and interstitial ad-unit identifiers (build settings).
  const std::string bannerAdUnit;
  const std::string interstitialAdUnit;
  // True once the ad service has been initialised on a device that supports it.
  bool adsInitialised = false;

  // The children of the root's frame (null before the root is first shown).
  GameSelector* gameSelector() const;
  PauseOverlay* pauseOverlay() const;
  WaitClip* waitClip() const;

 private:
  void firstFrame();

  lw::Runtime& rt_;
  std::weak_ptr<lw::Stage> stage_;
  lw::TimerId timer_ = 0;
};

}  // namespace shell
