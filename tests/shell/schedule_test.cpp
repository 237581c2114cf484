// The ad schedule on the one-second timer, and the ad break.
#include "shell_fixture.h"

namespace shell::test {
namespace {

using Kind = lw::SoundRecord::Kind;

class Schedule : public ShellTest {
 protected:
  struct Seen {
    std::vector<int> breaks;    // counted second at which each break started
    std::vector<int> preloads;  // counted second of each interstitial request
    int interstitials = 0;      // interstitials on screen when the break ended
    int releases = 0;           // presses of back_btn
  };

  lw::SimulatedAdService* simulated() {
    return dynamic_cast<lw::SimulatedAdService*>(&h->rt().ads());
  }

  // Plays second by second, as a player who closes the ad and presses back_btn whenever the app
  // is held, until `count` seconds are counted.
  Seen runUntil(int count) {
    Seen seen;
    bool wasBreak = wait().breakRunning();
    std::size_t calls = h->adCalls().size();
    for (int guard = 0; Data::timeCount < count && guard < 4 * count; ++guard) {
      h->advance(1000);
      for (; calls < h->adCalls().size(); ++calls)
        if (h->adCalls()[calls].rfind("requestInterstitial", 0) == 0)
          seen.preloads.push_back(Data::timeCount);
      const bool inBreak = wait().breakRunning();
      if (inBreak && !wasBreak) seen.breaks.push_back(Data::timeCount);
      wasBreak = inBreak;
      if (pause().held() && !inBreak) {
        if (auto* ads = simulated(); ads && ads->interstitialShown()) {
          ++seen.interstitials;
          ads->closeInterstitial();
        }
        h->click("back_btn");
        ++seen.releases;
      }
    }
    return seen;
  }
};

// Breaks at 40, 300 and 600; preloads at 100, 200, 400, 500 and 700 (300 and 600 take the break,
// not the preload); no counted second stops sound, and none is counted while held.
TEST_F(Schedule, FirstSevenHundredCountedSecondsWithEitherService) {
  for (bool simulatedAds : {true, false}) {
    SCOPED_TRACE(simulatedAds ? "simulated ads" : "no ad support");
    start(simulatedAds);
    ASSERT_EQ(adCallsStartingWith("requestInterstitial"), 1u);  // at start-up
    const std::size_t mark = h->sounds().size();
    Seen seen = runUntil(700);
    EXPECT_EQ(Data::timeCount, 700);
    EXPECT_EQ(seen.breaks, (std::vector<int>{40, 300, 600}));
    EXPECT_EQ(seen.preloads, (std::vector<int>{100, 200, 400, 500, 700}));
    EXPECT_EQ(seen.releases, 3);
    EXPECT_EQ(seen.interstitials, simulatedAds ? 3 : 0);
    EXPECT_EQ(adCallsStartingWith("showPendingInterstitial"), simulatedAds ? 3u : 0u);
    // The count stops no sound, and neither does a break (its hold stops only a game's music).
    EXPECT_EQ(soundRecords(Kind::StopAll, mark), 0u);
  }
}

TEST_F(Schedule, FirstBreakComesAtTheFortiethCountedSecondOnEveryScreen) {
  struct Case {
    const char* screen;
    int games;  // 0: intro, 1: selection, 2: a game
  };
  for (const Case c : {Case{"intro", 0}, Case{"selection", 1}, Case{"game", 2}}) {
    SCOPED_TRACE(c.screen);
    start();
    if (c.games >= 1) toSelection();
    if (c.games >= 2) choose(2);
    Seen seen = runUntil(39);
    EXPECT_TRUE(seen.breaks.empty());
    EXPECT_FALSE(wait().breakRunning());
    h->advance(1000);
    EXPECT_EQ(Data::timeCount, 40);
    EXPECT_TRUE(wait().breakRunning());
  }
}

// The break frame by frame: the interstitial at frame 42, the hold at frame 49, rest after 50.
TEST_F(Schedule, BreakShowsTheInterstitialAtFrame42AndHoldsAtFrame49) {
  start();
  runUntil(39);
  h->advance(1000);
  ASSERT_TRUE(wait().breakRunning());
  auto& ads = *simulated();
  int shownAt = 0, heldAt = 0, lastFrame = 0;
  for (int guard = 0; guard < 80 && wait().breakRunning(); ++guard) {
    h->frames(1);
    const int f = wait().currentFrame();
    if (!shownAt && ads.interstitialShown()) shownAt = f;
    if (!heldAt && pause().held()) heldAt = f;
    if (f > 1) lastFrame = f;
  }
  EXPECT_EQ(shownAt, WaitClip::kShowFrame);
  EXPECT_EQ(heldAt, WaitClip::kHoldFrame);
  EXPECT_EQ(lastFrame, WaitClip::kHoldFrame);  // frame 50 goes straight back to rest
  EXPECT_EQ(wait().currentFrame(), 1);
  EXPECT_FALSE(wait().isPlaying());
  EXPECT_TRUE(pause().held());
  // The break took about 49 frames at the stage's frame rate.
  EXPECT_LT(h->rt().now(), 40000 + 50 * h->rt().frameMs() + 1);
}

TEST_F(Schedule, NoInterstitialReadyTheBreakStillEndsHeld) {
  start(/*simulatedAds=*/false);
  runUntil(40);
  h->advance(2000);
  EXPECT_FALSE(wait().breakRunning());
  EXPECT_TRUE(pause().held());
  EXPECT_GE(adCallsStartingWith("isInterstitialReady"), 1u);
  EXPECT_EQ(adCallsStartingWith("showPendingInterstitial"), 0u);
}

TEST_F(Schedule, WhileHeldNoSecondIsCounted) {
  start();
  toSelection();
  choose(1);
  h->advance(3000);
  ASSERT_EQ(Data::timeCount, 3);
  h->rt().deactivate();
  const double gameTicks = game(1)->get("ticks");
  h->advance(10000);
  EXPECT_EQ(Data::timeCount, 3);
  EXPECT_EQ(game(1)->get("ticks"), gameTicks + 10);
  // The count resumes at the first tick after the release.
  h->click("back_btn");
  h->advance(1000);
  EXPECT_EQ(Data::timeCount, 4);
}

// Focus lost part-way through a break holds the app at once; frame 49 holds it again; one press
// of back_btn after the break releases both.
TEST_F(Schedule, DeactivateDuringABreakIsReleasedByOnePress) {
  start();
  runUntil(39);
  h->advance(1000);
  ASSERT_TRUE(wait().breakRunning());
  h->advance(500);
  h->rt().deactivate();
  EXPECT_TRUE(pause().held());
  EXPECT_TRUE(wait().breakRunning());
  // The break covers the overlay until it ends.
  EXPECT_FALSE(h->reachable(h->get("back_btn")));
  h->advance(1500);
  ASSERT_FALSE(wait().breakRunning());
  EXPECT_TRUE(pause().held());
  EXPECT_EQ(Data::timeCount, 40);
  simulated()->closeInterstitial();
  h->click("back_btn");
  EXPECT_FALSE(pause().held());
  h->advance(1000);
  EXPECT_EQ(Data::timeCount, 41);
}

}  // namespace
}  // namespace shell::test
