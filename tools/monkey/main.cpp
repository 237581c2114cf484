// monkey: plays the app at random from a seed and checks it after every input.
//
//   monkey [--game NAME|all] [--seed N] [--events N] [--runs N] [--no-finish] [--no-shrink]
//          [--replay FILE] [--frontend] [--soak HOURS]
//
// --soak plays a session of HOURS virtual hours (3 in the tests) through the shell: random
// rounds, home and back, a module unloaded and one loaded as an ad break falls due, one play
// past 99:59 on its clock, the heap read at every hour.
//
// --frontend plays the real app instead (window, event queue, renderer, mixer) with random SDL
// events, 10000 per run unless --events says otherwise, on the display SDL finds (set
// SDL_VIDEODRIVER=offscreen to need none); a failure prints the seed and the last events.
//
// By default every built game that has an end is played, one run each. Prints one line per run.
// On a failure it prints the seed, what failed, and the shortest list of inputs it could cut the
// run down to (also written to monkey-<game>-<seed>.txt), and exits 1. --replay plays such a file
// back with the checks. LATCHWORK_MONKEY_TRACE=1 in the environment makes a playthrough that gets
// stuck print the state it got stuck in.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "front_end_run.h"
#include "monkey.h"
#include "soak.h"

namespace {

using namespace lw::monkey;

int usage() {
  std::fprintf(stderr,
               "usage: monkey [--game NAME|all] [--seed N] [--events N] [--runs N] [--no-finish]\n"
               "              [--no-shrink] [--replay FILE] [--frontend] [--soak HOURS]\n"
               "games:");
  for (const auto& g : games()) std::fprintf(stderr, " %s", g.name.c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

// Plays `runs` runs of one game from `seed` on; false if one failed, after printing it.
bool playRuns(const GameProfile& game, std::uint64_t seed, int runs, int events, bool finish,
              bool shrinkIt) {
  long total = 0;
  for (int r = 0; r < runs; ++r, ++seed) {
    RunOptions o;
    o.seed = seed;
    o.events = events;
    o.finishAfter = finish;
    RunReport rep = runIsolated(game, o);
    total += long(rep.actions.size());
    std::printf("%s seed %llu: %zu inputs, %.0f s of play, %d plays, %d game overs, %d unloads: %s\n",
                game.name.c_str(), (unsigned long long)seed, rep.actions.size(), rep.virtualMs / 1000,
                rep.playsStarted, rep.gameOvers, rep.unloads, rep.ok ? "ok" : "FAILED");
    std::fflush(stdout);
    if (rep.ok) continue;
    std::printf("seed %llu failed: %s\n", (unsigned long long)seed, rep.failure.c_str());
    std::vector<Action> cut = rep.actions;
    if (shrinkIt) cut = shrink(game, rep.actions, finish, rep.failure);
    const std::string file = "monkey-" + game.name + "-" + std::to_string(seed) + ".txt";
    std::ofstream(file) << formatAll(cut);
    std::printf("shortest failing input list (%zu of %zu inputs, in %s):\n%s", cut.size(),
                rep.actions.size(), file.c_str(), formatAll(cut).c_str());
    return false;
  }
  std::printf("%s: %d runs, %ld inputs, no failure\n", game.name.c_str(), runs, total);
  return true;
}

bool playFrontEnd(const GameProfile& game, std::uint64_t seed, int runs, int events) {
  long total = 0;
  for (int r = 0; r < runs; ++r, ++seed) {
    FrontEndOptions o;
    o.seed = seed;
    o.events = events;
    FrontEndReport rep = runFrontEnd(game, o);
    total += rep.events;
    std::printf("%s front end, seed %llu: %d events (%d handled), %ld frames, %.0f s of play, "
                "%d plays, %d game overs, %d unloads, %d resizes, %d quits refused: %s\n",
                game.name.c_str(), (unsigned long long)seed, rep.events, rep.handled, rep.frames,
                rep.virtualMs / 1000, rep.playsStarted, rep.gameOvers, rep.unloads, rep.resizes,
                rep.quitsRefused, rep.ok ? "ok" : "FAILED");
    std::fflush(stdout);
    if (rep.ok) continue;
    std::printf("seed %llu failed: %s\nthe last events:\n", (unsigned long long)seed,
                rep.failure.c_str());
    for (const auto& e : rep.trail) std::printf("  %s\n", e.c_str());
    return false;
  }
  std::printf("%s front end: %d runs, %ld events, no failure\n", game.name.c_str(), runs, total);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string gameName = "all";
  std::uint64_t seed = 1;
  int events = 20000;
  int runs = 1;
  bool finish = true;
  bool shrinkIt = true;
  std::string replayFile;
  bool frontEnd = false;
  double soakHours = 0;
  bool eventsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(usage());
      return argv[++i];
    };
    if (a == "--game") {
      gameName = value();
    } else if (a == "--seed") {
      seed = std::strtoull(value().c_str(), nullptr, 10);
    } else if (a == "--events") {
      events = std::atoi(value().c_str());
      eventsGiven = true;
    } else if (a == "--runs") {
      runs = std::atoi(value().c_str());
    } else if (a == "--no-finish") {
      finish = false;
    } else if (a == "--no-shrink") {
      shrinkIt = false;
    } else if (a == "--replay") {
      replayFile = value();
    } else if (a == "--frontend") {
      frontEnd = true;
    } else if (a == "--soak") {
      soakHours = std::atof(value().c_str());
    } else {
      return usage();
    }
  }
  std::vector<const GameProfile*> chosen;
  for (const auto& g : games())
    if (gameName == "all" ? g.finishes && built(g) : g.name == gameName) chosen.push_back(&g);
  if (chosen.empty()) return usage();

  if (!replayFile.empty()) {
    const GameProfile& game = *chosen.front();
    std::ifstream in(replayFile);
    std::vector<Action> actions;
    for (std::string line; std::getline(in, line);)
      if (auto act = parse(line)) actions.push_back(*act);
    auto f = replayIsolated(game, actions, finish && game.finishes);
    std::printf("%s: replay of %zu inputs: %s\n", game.name.c_str(), actions.size(),
                f ? f->c_str() : "no failure");
    return f ? 1 : 0;
  }

  bool ok = true;
  for (const GameProfile* game : chosen) {
    if (!built(*game)) {
      std::printf("%s: module not built: %s\n", game->name.c_str(), moduleFileOf(*game).c_str());
      ok = false;
      continue;
    }
    if (soakHours > 0) {
      for (int r = 0; r < runs; ++r) {
        SoakOptions so;
        so.seed = seed + std::uint64_t(r);
        so.hours = soakHours;
        const SoakReport rep = soak(*game, so);
        std::printf("%s soak, seed %llu: %.2f h, %ld inputs, %d counted seconds, %d breaks, "
                    "%d preloads, %d plays, %d game overs, %d unloads, long clock %s, heap",
                    game->name.c_str(), (unsigned long long)so.seed, rep.virtualMs / 3.6e6,
                    rep.inputs, rep.countedSeconds, rep.breaks, rep.preloads, rep.playsStarted,
                    rep.gameOvers, rep.unloads, rep.longClock.c_str());
        for (long b : rep.heapAtHour) std::printf(" %ld", b);
        std::printf(": %s\n", rep.ok ? "ok" : ("FAILED: " + rep.failure).c_str());
        ok = ok && rep.ok;
      }
      continue;
    }
    if (frontEnd)
      ok = playFrontEnd(*game, seed, runs, eventsGiven ? events : 10000) && ok;
    else
      ok = playRuns(*game, seed, runs, events, finish && game->finishes, shrinkIt) && ok;
  }
  return ok ? 0 : 1;
}
