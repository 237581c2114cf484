// Random SDL events through the real front end of every game: the app's own window, event
// queue, input mapping, renderer and mixer, on SDL's offscreen display, with the checks after
// every event. Longer runs: `monkey --frontend --events N`.
#include <cstdio>
#include <cstdlib>

#include "front_end_run.h"
#include "robustness.h"

#ifndef FRONT_END_EVENTS
#define FRONT_END_EVENTS 10000
#endif

namespace lw::monkey::test {
namespace {

class FrontEnd : public ::testing::TestWithParam<std::string> {};

std::string lastEvents(const FrontEndReport& rep) {
  std::string out;
  for (const auto& e : rep.trail) out += "  " + e + "\n";
  return out;
}

TEST_P(FrontEnd, RandomSdlEventsKeepEveryInvariantAndTheAppEndsOnlyWhenAQuitIsAccepted) {
  const GameProfile& game = *gameNamed(GetParam());
  LW_REQUIRE_BUILT(game);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The app's software path, as on a machine without a GPU: on the offscreen display SDL would
  // otherwise draw through a GL emulated on the CPU, several times slower, with no other code of
  // ours on the way.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  FrontEndOptions o;
  o.seed = 2112;
  o.events = FRONT_END_EVENTS;
  const FrontEndReport rep = runFrontEnd(game, o);
  std::printf("%s: %d events (%d handled), %ld frames, %.0f s of play, %d plays, %d game overs, "
              "%d unloads, %d resizes, %d quits refused\n",
              game.name.c_str(), rep.events, rep.handled, rep.frames, rep.virtualMs / 1000,
              rep.playsStarted, rep.gameOvers, rep.unloads, rep.resizes, rep.quitsRefused);
  ASSERT_TRUE(rep.ok) << "seed " << o.seed << ": " << rep.failure << "\nthe last events:\n"
                      << lastEvents(rep);
  EXPECT_EQ(rep.exitCode, 0);
  EXPECT_EQ(rep.events, o.events);
  // The run reached what it is for: a play of the game, home, resizes and refused quits.
  EXPECT_GT(rep.playsStarted, 0);
  EXPECT_GT(rep.unloads, 0);
  EXPECT_GT(rep.resizes, 0);
  EXPECT_GT(rep.quitsRefused, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, FrontEnd, ::testing::ValuesIn(gameNames()), paramName);

}  // namespace
}  // namespace lw::monkey::test
