#pragma once

// Platform services behind small interfaces: the device lifecycle (idle mode, orientation,
// scaling), opening a web page, the mobile ad service, and the debug log. Each has a backend that
// only records (tests) beside the real one (the app).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace lw {

// Writes one line to standard error (never to the screen) and to the current runtime's record.
void debugLog(std::string_view line);

enum class IdleMode { Normal, KeepAwake };
enum class AspectRatio { Any, Landscape, Portrait };
enum class ScaleMode { NoScale, ExactFit };

// Keeps the settings it was given; a real backend also applies them (SDL in the app).
class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  virtual void setIdleMode(IdleMode m) { idle_ = m, ++idleChanges_; }
  virtual void setAspectRatio(AspectRatio a) { aspect_ = a; }
  virtual void setScaleMode(ScaleMode s) { scale_ = s; }
  IdleMode idleMode() const { return idle_; }
  AspectRatio aspectRatio() const { return aspect_; }
  ScaleMode scaleMode() const { return scale_; }
  int idleChanges() const { return idleChanges_; }

 private:
  IdleMode idle_ = IdleMode::Normal;
  AspectRatio aspect_ = AspectRatio::Any;
  ScaleMode scale_ = ScaleMode::NoScale;
  int idleChanges_ = 0;
};

class UrlOpener {
 public:
  struct Opened {
    std::string url;
    std::string target;
  };
  virtual ~UrlOpener() = default;
  // Opens the page in a new browser window (target "_blank"); the base records it.
  virtual void open(const std::string& url, const std::string& target) {
    opened_.push_back({url, target});
  }
  const std::vector<Opened>& opened() const { return opened_; }

 private:
  std::vector<Opened> opened_;
};

enum class BannerKind { Standard };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Bottom };

// The operations the shell uses of a mobile ad service. Every call is recorded, in order, as a
// line such as "initialise test-banner-0001".
class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isSupported() = 0;
  virtual void initialise(const std::string& bannerUnit) = 0;
  // Returns false when the request raised an error.
  virtual bool requestInterstitial(const std::string& unit, bool showWhenLoaded) = 0;
  // True when a requested interstitial has loaded and has not been shown yet. Answers false
  // before the service was initialised.
  virtual bool isInterstitialReady() = 0;
  virtual void showPendingInterstitial() = 0;
  virtual void removeBanner() = 0;
  virtual void refreshBanner() = 0;
  virtual void showBanner(BannerKind kind, HAlign h, VAlign v) = 0;

  const std::vector<std::string>& calls() const { return calls_; }

 protected:
  void record(std::string call) { calls_.push_back(std::move(call)); }

 private:
  std::vector<std::string> calls_;
};

// A device without ad support: every request fails and nothing is ever ready.
class UnsupportedAdService : public AdService {
 public:
  bool isSupported() override;
  void initialise(const std::string& bannerUnit) override;
  bool requestInterstitial(const std::string& unit, bool showWhenLoaded) override;
  bool isInterstitialReady() override;
  void showPendingInterstitial() override;
  void removeBanner() override;
  void refreshBanner() override;
  void showBanner(BannerKind kind, HAlign h, VAlign v) override;
};

// Behaves like a mobile ad service in test mode: a labelled test banner across the top of the
// stage, and interstitials that load a moment after they are requested and show full-screen
// with a close control. Both are drawn in the stage's overlay layer, above the app.
class SimulatedAdService : public AdService {
 public:
  static constexpr double kLoadDelayMs = 2000;
  explicit SimulatedAdService(Runtime& rt);
  ~SimulatedAdService() override;
  bool isSupported() override;
  void initialise(const std::string& bannerUnit) override;
  bool requestInterstitial(const std::string& unit, bool showWhenLoaded) override;
  bool isInterstitialReady() override;
  void showPendingInterstitial() override;
  void removeBanner() override;
  void refreshBanner() override;
  void showBanner(BannerKind kind, HAlign h, VAlign v) override;

  bool bannerShown() const { return banner_ != nullptr; }
  bool interstitialShown() const { return interstitial_ != nullptr; }
  // Closes a shown interstitial, as its close control does.
  void closeInterstitial();

 private:
  Runtime& rt_;
  bool initialised_ = false;
  bool loading_ = false;
  bool ready_ = false;
  bool showWhenLoaded_ = false;
  unsigned long long loadTimer_ = 0;
  std::shared_ptr<DisplayObject> banner_;
  std::shared_ptr<DisplayObject> interstitial_;
};

}  // namespace lw
