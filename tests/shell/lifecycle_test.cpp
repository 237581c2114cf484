// Start-up, focus and the pause overlay.
#include <cctype>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using lw::EventType;
using lw::IdleMode;
using Kind = lw::SoundRecord::Kind;

TEST_F(ShellTest, ConstructionPreparesTheDeviceAndInitialisesAdsOnce) {
  make();
  auto& life = h->rt().lifecycle();
  EXPECT_EQ(life.idleMode(), IdleMode::KeepAwake);
  EXPECT_EQ(life.aspectRatio(), lw::AspectRatio::Landscape);
  // Exact fit belongs to the first frame, not to construction.
  EXPECT_EQ(life.scaleMode(), lw::ScaleMode::NoScale);
  EXPECT_TRUE(h->stage().hasListener(EventType::Activate, "actfun"));
  EXPECT_TRUE(h->stage().hasListener(EventType::Deactivate, "deactfun"));
  EXPECT_EQ(h->adCalls(),
            (std::vector<std::string>{"isSupported", "initialise " + root().bannerAdUnit}));
  EXPECT_TRUE(root().adsInitialised);
}

TEST_F(ShellTest, FirstFrameScalesPreloadsPlacesTheBannerAndInitialisesAgain) {
  make();
  const std::size_t before = h->adCalls().size();
  attach();
  EXPECT_EQ(h->rt().lifecycle().scaleMode(), lw::ScaleMode::ExactFit);
  std::vector<std::string> firstFrame(h->adCalls().begin() + before, h->adCalls().end());
  EXPECT_EQ(firstFrame, (std::vector<std::string>{
                            "requestInterstitial " + root().interstitialAdUnit + " noshow",
                            "removeBanner",
                            "refreshBanner",
                            "showBanner",
                            "isSupported",
                            "initialise " + root().bannerAdUnit,
                        }));
  EXPECT_EQ(adCallsStartingWith("initialise"), 2u);
  // The banner is there, and the root's children stand in their order, bottom to top.
  EXPECT_TRUE(dynamic_cast<lw::SimulatedAdService&>(h->rt().ads()).bannerShown());
  ASSERT_EQ(root().numChildren(), 3u);
  EXPECT_EQ(root().childAt(0)->name(), "GameSelector");
  EXPECT_EQ(root().childAt(1)->name(), "pauseMclip");
  EXPECT_EQ(root().childAt(2)->name(), "waitMc");
  EXPECT_EQ(pause().currentFrame(), 1);
  EXPECT_EQ(wait().currentFrame(), 1);
  EXPECT_FALSE(wait().isPlaying());
}

TEST_F(ShellTest, WithoutAdSupportEachInitialisationLogsTheLineAndNoBannerIsPlaced) {
  make(/*simulatedAds=*/false);
  EXPECT_EQ(logCount(kNoAds), 1u);
  attach();
  EXPECT_EQ(logCount(kNoAds), 2u);
  EXPECT_FALSE(root().adsInitialised);
  EXPECT_EQ(adCallsStartingWith("initialise"), 0u);
  EXPECT_EQ(adCallsStartingWith("removeBanner") + adCallsStartingWith("refreshBanner") +
                adCallsStartingWith("showBanner"),
            0u);
  // The preload is still asked for, and its failure changes nothing.
  EXPECT_EQ(adCallsStartingWith("requestInterstitial"), 1u);
  h->advance(3000);
  EXPECT_EQ(Data::timeCount, 3);
}

TEST_F(ShellTest, TimeCountStaysZeroUntilASecondAfterTheFirstFrame) {
  make();
  h->advance(5000);  // the constructor starts no timer
  EXPECT_EQ(Data::timeCount, 0);
  attach();
  h->advance(999);
  EXPECT_EQ(Data::timeCount, 0);
  h->advance(1);
  EXPECT_EQ(Data::timeCount, 1);
  h->advance(1000);
  EXPECT_EQ(Data::timeCount, 2);
}

// Running: the overlay and the break draw nothing and take no press, so the app below is used
// as if they were not there. Held: every press but back_btn's lands on the overlay.
class OverlayCoverage : public ShellTest {
 protected:
  // Points of a grid over the stage whose press lands inside `clip`, and those whose press
  // lands neither there nor on the ad service's own layer above the app.
  struct Hits {
    int inside = 0;
    int elsewhere = 0;
  };
  Hits hits(const lw::DisplayObject& clip) {
    Hits n;
    for (double x = 5; x < 800; x += 30)
      for (double y = 5; y < 480; y += 30) {
        auto* o = h->rt().hitTest({x, y});
        if (within(o, clip))
          ++n.inside;
        else if (!within(o, h->stage().overlay()))
          ++n.elsewhere;
      }
    return n;
  }
};

TEST_F(OverlayCoverage, RunningOverlayTakesNothingHeldOverlayTakesEverything) {
  start();
  toSelection();
  EXPECT_EQ(hits(pause()).inside, 0);
  EXPECT_EQ(hits(wait()).inside, 0);
  EXPECT_TRUE(h->reachable(h->get("b1")));

  h->rt().deactivate();
  EXPECT_EQ(hits(pause()).elsewhere, 0);
  EXPECT_GT(hits(pause()).inside, 300);
  EXPECT_FALSE(h->reachable(h->get("b1")));
  // A click where a game's button is starts nothing while held.
  h->click(h->get("b1").stageBounds().center());
  h->advance(100);
  EXPECT_EQ(selector().currentFrame(), GameSelector::kSelectionFrame);
  EXPECT_EQ(loaderIn(1), nullptr);
  EXPECT_TRUE(h->reachable(h->get("back_btn")));
}

TEST_F(OverlayCoverage, AdBreakCoversTheAppWhileItPlays) {
  start();
  toSelection();
  wait().playFrom(2);  // as the schedule starts a break
  h->frames(5);
  ASSERT_TRUE(wait().breakRunning());
  EXPECT_EQ(hits(wait()).elsewhere, 0);
  EXPECT_FALSE(h->reachable(h->get("b1")));
  h->advance(2000);
  ASSERT_FALSE(wait().breakRunning());
  EXPECT_EQ(hits(wait()).inside, 0);
}

TEST_F(ShellTest, DeactivateDuringAGameStopsItsSoundAndHoldsTheApp) {
  start();
  toSelection();
  choose(1);
  ASSERT_NE(game(1), nullptr);
  ASSERT_EQ(h->rt().audio().playingCount(), 1u);
  const std::size_t mark = h->sounds().size();

  h->rt().deactivate();
  EXPECT_EQ(soundRecords(Kind::StopAll, mark), 1u);
  EXPECT_EQ(h->rt().audio().playingCount(), 0u);
  EXPECT_EQ(pause().currentFrame(), 2);
  EXPECT_EQ(h->rt().lifecycle().idleMode(), IdleMode::Normal);

  // Back in front: awake again, still held, and nothing restarts the music.
  h->rt().activate();
  EXPECT_EQ(h->rt().lifecycle().idleMode(), IdleMode::KeepAwake);
  EXPECT_EQ(pause().currentFrame(), 2);
  h->advance(5000);
  EXPECT_EQ(soundRecords(Kind::Play, mark), 0u);
  EXPECT_EQ(h->rt().audio().playingCount(), 0u);
  // The game itself is left alone: its own clock runs on behind the overlay.
  EXPECT_GE(game(1)->get("ticks"), 5);
  EXPECT_FALSE(h->reachable(h->get("home")));
}

// The words on the held overlay and the break screen, all of them, lower case.
std::string wordsOn(const lw::DisplayObject& o) {
  std::string all;
  if (auto* t = dynamic_cast<const lw::TextField*>(&o)) all += t->text() + " ";
  if (auto* c = lw::asContainer(&o))
    for (const auto& k : c->children()) all += wordsOn(*k);
  for (char& ch : all) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return all;
}

// A game's clock runs on behind both screens (above): their words say so, and promise no wait.
TEST_F(OverlayCoverage, TheHeldAndBreakScreensTellThatTheGamesClockRunsOn) {
  start();
  toSelection();
  h->rt().deactivate();
  wait().playFrom(2);
  h->frames(5);
  for (const lw::DisplayObject* screen : {static_cast<lw::DisplayObject*>(&pause()),
                                          static_cast<lw::DisplayObject*>(&wait())}) {
    const std::string words = wordsOn(*screen);
    EXPECT_NE(words.find("clock keeps running"), std::string::npos) << screen->name() << ": " << words;
    EXPECT_EQ(words.find("wait"), std::string::npos) << screen->name() << ": " << words;
  }
}

TEST_F(ShellTest, SecondDeactivateStopsSoundAgainAndKeepsTheSameOverlay) {
  start();
  h->rt().deactivate();
  auto* back = &h->get("back_btn");
  const std::size_t mark = h->sounds().size();
  h->rt().deactivate();
  EXPECT_EQ(soundRecords(Kind::StopAll, mark), 1u);
  EXPECT_EQ(pause().currentFrame(), 2);
  // Not rebuilt: the same button, with its one handler.
  EXPECT_EQ(&h->get("back_btn"), back);
  EXPECT_TRUE(back->hasListener(EventType::Click, "clk_fun"));
}

TEST_F(ShellTest, ActivateWithoutDeactivateOnlySetsTheIdleMode) {
  start();
  const int changes = h->rt().lifecycle().idleChanges();
  const std::size_t mark = h->sounds().size();
  h->rt().activate();
  EXPECT_EQ(h->rt().lifecycle().idleChanges(), changes + 1);
  EXPECT_EQ(h->rt().lifecycle().idleMode(), IdleMode::KeepAwake);
  EXPECT_EQ(pause().currentFrame(), 1);
  EXPECT_EQ(h->sounds().size(), mark);
}

TEST_F(ShellTest, BackButtonReleasesOncePerClickEachTimeTheOverlayShows) {
  start();
  std::size_t listeners = 0;
  for (int round = 0; round < 3; ++round) {
    h->rt().deactivate();
    ASSERT_EQ(pause().currentFrame(), 2);
    auto& back = h->get("back_btn");
    EXPECT_TRUE(back.hasListener(EventType::Click, "clk_fun"));
    // A fresh button each time, with the same listeners as the first one had.
    if (round == 0) listeners = back.listenerCount();
    EXPECT_EQ(back.listenerCount(), listeners);
    const lw::Point at = h->pointOn(back);
    h->click(at);
    EXPECT_EQ(pause().currentFrame(), 1);
    EXPECT_EQ(h->find("back_btn"), nullptr);
    // The same place now reaches the app, not the overlay.
    EXPECT_FALSE(within(h->rt().hitTest(at), pause()));
  }
  // Counting goes on at the next tick after the release.
  const int before = Data::timeCount;
  h->advance(1000);
  EXPECT_EQ(Data::timeCount, before + 1);
}

}  // namespace
}  // namespace shell::test
