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
class AdMobPushExample : public lw::Clip {
 public:
  // Runs with the runtime current, once, at launch.
  AdMobPushExample();
  ~AdMobPushExample() override;

  // Stage lifecycle handlers.
  void actfun(const lw::Event& e);
  void deactfun(const lw::Event& e);

  // The ad control.
  void AdMobExample1();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void mainpageadscallfun();
  void timerfun();

  // The banner and interstitial ad-unit identifiers (build settings).
  const std::string bta;
  const std::string ita;
  // True once the ad service has been initialised on a device that supports it.
  bool admobVar = false;

  // The children of the root's frame (null before the root is first shown).
  GameSelector* gameSelector() const;
  PauseOverlay* pauseMclip() const;
  WaitClip* waitMc() const;

 private:
  void firstFrame();

  lw::Runtime& rt_;
  std::weak_ptr<lw::Stage> stage_;
  lw::TimerId timer_ = 0;
};

}  // namespace shell
