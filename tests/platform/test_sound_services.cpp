// Sound by exported name, and the ad services.

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "harness/harness.h"

using namespace lw;

namespace {

// At 1000 samples a second one sample lasts one millisecond, so tone(200) lasts 200 ms. The
// samples are all zero; only the length matters to these tests.
SoundData tone(double ms) {
  SoundData d;
  d.sampleRate = 1000;
  d.samples.assign(std::size_t(ms), 0);
  return d;
}

TEST(Sound, PlaysByNameRecordsAndExpires) {
  test::Harness h;
  SoundLibrary lib;
  lib.add("drop", tone(200));
  h.rt().audio().setLibrary(kAppScope, lib);
  Audio& a = h.rt().audio();
  a.play("drop", 1, 1);
  EXPECT_TRUE(a.isPlaying("drop"));
  h.advance(250);
  EXPECT_FALSE(a.isPlaying("drop"));
  a.play("drop", 0, 3);
  h.advance(500);
  // 3 * 200 = 600, and 500 ms have passed.
  EXPECT_TRUE(a.isPlaying("drop")) << "three repetitions last 600 ms";
  a.stopAll();
  EXPECT_FALSE(a.isPlaying("drop"));
  // Both plays are recorded, the one that ran out as well as the one that was stopped.
  EXPECT_EQ(h.played(), (std::vector<std::string>{"drop", "drop"}));
}

TEST(Sound, MissingNameLogsOneLineAndPlaysNothing) {
  test::Harness h;
  // 0 is the id for "nothing is playing"; a sound that starts gets another one.
  EXPECT_EQ(h.rt().audio().play("nothing"), 0u);
  EXPECT_EQ(h.log().size(), 1u);
  EXPECT_TRUE(h.logged("nothing"));
  EXPECT_TRUE(h.played().empty());
}

// A sound made later is there for every lookup from the start: found by name before its maker
// has finished (the lookup waits), played like any other, shared by copies of the library, and
// made once.
TEST(Sound, ASoundMadeLaterIsFoundAndPlayedLikeOneMadeAtOnce) {
  // Atomic because the maker may run on another thread than the test.
  std::atomic<int> made{0};
  std::promise<void> go;
  // A shared future can be copied along with the lambda that holds it; a plain future can only be
  // moved.
  std::shared_future<void> started = go.get_future().share();
  SoundLibrary lib;
  lib.add("drop", tone(200));
  lib.addLater("bgsnd", [&made, started] {
    // Holds the maker back until the test lets it go, so the lookups before that surely happen
    // while the sound is unfinished.
    started.wait();
    ++made;
    return tone(900);
  });
  // Answered from the name alone. If this, or the copy below, waited for the maker, the test would
  // hang, since the maker is released only afterwards.
  EXPECT_TRUE(lib.contains("bgsnd"));
  EXPECT_FALSE(lib.contains("nothing"));
  SoundLibrary copy = lib;
  // Must come before play, which needs the finished sound and would otherwise wait for ever.
  go.set_value();

  test::Harness h;
  h.rt().audio().setLibrary(kAppScope, copy);
  Audio& a = h.rt().audio();
  EXPECT_NE(a.play("bgsnd", 0, 1), 0u);
  EXPECT_TRUE(a.isPlaying("bgsnd"));
  h.advance(800);
  EXPECT_TRUE(a.isPlaying("bgsnd")) << "the sound lasts the 900 ms its maker gave it";
  h.advance(200);
  EXPECT_FALSE(a.isPlaying("bgsnd"));
  ASSERT_NE(lib.find("bgsnd"), nullptr);
  // The same address in both libraries: the copy was taken before the sound was made and still
  // gets the one result, which is why the maker ran once.
  EXPECT_EQ(lib.find("bgsnd"), copy.find("bgsnd")) << "copies share the sound";
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(h.played(), (std::vector<std::string>{"bgsnd"}));
}

TEST(Ads, UnsupportedServiceNeverHasAnAd) {
  test::Harness h({.simulatedAds = false});
  AdService& ads = h.rt().ads();
  EXPECT_FALSE(ads.isSupported());
  EXPECT_FALSE(ads.requestInterstitial("unit", false));
  EXPECT_FALSE(ads.isInterstitialReady());
}

TEST(Ads, SimulatedInterstitialLoadsAfterAMomentAndShowsOnce) {
  test::Harness h;
  // The cast holds because a harness simulates ads unless told not to.
  auto& ads = static_cast<SimulatedAdService&>(h.rt().ads());
  EXPECT_FALSE(ads.isInterstitialReady()) << "not before initialisation";
  EXPECT_FALSE(ads.requestInterstitial("unit", false));
  ads.initialise("banner");
  ads.initialise("banner");  // twice is harmless
  ads.removeBanner();        // no banner yet: harmless
  // The same request was refused before initialisation and is accepted now, but the ad is not
  // ready until the load delay has passed on the virtual clock.
  EXPECT_TRUE(ads.requestInterstitial("unit", false));
  EXPECT_FALSE(ads.isInterstitialReady());
  h.advance(SimulatedAdService::kLoadDelayMs + 1);
  EXPECT_TRUE(ads.isInterstitialReady());
  ads.showPendingInterstitial();
  EXPECT_TRUE(ads.interstitialShown());
  // Showing uses up the loaded ad, so it is no longer ready even while it is on screen.
  EXPECT_FALSE(ads.isInterstitialReady());
  h.click(h.get("close"));
  EXPECT_FALSE(ads.interstitialShown());
  ads.showBanner(BannerKind::Standard, HAlign::Center, VAlign::Top);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_LE(h.get("test_banner").stageBounds().bottom(), 40);
}

}  // namespace

namespace {

TEST(Sound, TheAppKeepsNoGrowingHistory) {
  // The runtime is made directly because the harness asks for records, which played() and log()
  // read.
  Runtime rt({.logToStderr = false});  // as the app makes it: no records kept
  SoundLibrary lib;
  lib.add("drop", tone(10));
  rt.audio().setLibrary(kAppScope, lib);
  // With records on, this would leave a hundred entries.
  for (int i = 0; i < 100; ++i) {
    rt.audio().play("drop");
    rt.audio().stopAll();
  }
  rt.log("a line");
  EXPECT_TRUE(rt.audio().records().empty());
  EXPECT_TRUE(rt.logLines().empty());
}

}  // namespace
