// Three virtual hours of every game through the shell, with the checks after every input; the
// heap at the selection screen stays flat from hour to hour. Longer: `monkey --soak HOURS`.
#include <cstdio>
#include <functional>

#include "engine/game_timeline.h"
#include "shell/data.h"

#include "robustness.h"
#include "soak.h"

namespace lw::monkey::test {
namespace {

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, ThreeVirtualHoursKeepEveryInvariantTheScheduleAndTheClockWithMemoryFlat) {
  const GameProfile& game = *gameNamed(GetParam());
  LW_REQUIRE_BUILT(game);
  SoakOptions o;
  o.seed = 3;
  o.hours = 3;
  const SoakReport rep = soak(game, o);
  std::printf("%s: %.2f h, %ld inputs, %d counted seconds, %d breaks, %d preloads, %d plays, "
              "%d game overs, %d unloads, long clock %s, heap at each hour:",
              game.name.c_str(), rep.virtualMs / 3.6e6, rep.inputs, rep.countedSeconds,
              rep.breaks, rep.preloads, rep.playsStarted, rep.gameOvers, rep.unloads,
              rep.longClock.c_str());
  for (long b : rep.heapAtHour) std::printf(" %ld", b);
  std::printf("\n");
  ASSERT_TRUE(rep.ok) << "seed " << o.seed << ": " << rep.failure;
  EXPECT_GE(rep.virtualMs, 3 * 3.6e6);
  // Past the 3000th counted second, with a break at 40 and at every 300th second counted.
  EXPECT_GT(rep.countedSeconds, 3000);
  EXPECT_EQ(rep.breaks, 1 + rep.countedSeconds / 300);
  EXPECT_EQ(rep.longClock.size(), 6u) << rep.longClock;  // "100:15": three minute digits
  EXPECT_GT(rep.gameOvers, 0);
  EXPECT_GT(rep.unloads, 0);
  // What a session may keep adding (the ad service's and the web opener's records of calls) is
  // a few kilobytes an hour, in vectors that double their room now and then; a module's tree or
  // a game's sounds left behind would be hundreds.
  ASSERT_GE(rep.heapAtHour.size(), 3u);
  EXPECT_LT(rep.heapAtHour[2] - rep.heapAtHour[0], 96 * 1024)
      << "the heap grew from " << rep.heapAtHour[0] << " to " << rep.heapAtHour[2] << " bytes";
}

// Each fault put into a real app by hand is named by the session's checks.
TEST(SessionChecks, NameABreakNotTakenAPreloadNotMadeAndAClockThatLies) {
  const GameProfile& kelpmoor = *gameNamed("kelpmoor");
  LW_REQUIRE_BUILT(kelpmoor);
  auto faultAfter = [](App& app, const std::function<void()>& inject) {
    SessionChecks checks(app);
    EXPECT_EQ(checks.check(), std::nullopt);
    inject();
    return checks.check().value_or("nothing");
  };
  {
    App app;
    app.wait(10);
    EXPECT_EQ(faultAfter(app, [] { shell::Data::timeCount = 41; }),
              "no ad break began at counted second 40");
  }
  {
    App app;
    app.wait(10);
    shell::Data::timeCount = 99;
    EXPECT_EQ(faultAfter(app, [] { shell::Data::timeCount = 100; }),
              "second 100: 0 interstitial requests where 1 were due");
  }
  {
    App app;
    Player p(app, kelpmoor);
    ASSERT_TRUE(p.enterPlay());
    app.wait(2500);
    EXPECT_EQ(faultAfter(app, [&] { app.game()->timeCount = 6001; }),
              "the clock shows 00:02 at 6001 seconds of play, not 100:01");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Soak, ::testing::ValuesIn(gameNames()), paramName);

}  // namespace
}  // namespace lw::monkey::test
