#pragma once

// The random player: a seeded exerciser that plays the whole app (shell and game) through the
// harness with presses, clicks, releases and drags, most of them on objects that take input,
// with waits, focus lost and regained, ad breaks, home and play again. The checks run after
// every input. The same seed gives the same run.
//
// A failing run is cut down by delta debugging over its recorded inputs, each candidate replayed
// on a fresh app in a child process (so that a crash is a failure like any other), to the
// shortest list that still fails the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "action.h"
#include "app.h"
#include "playthrough.h"

namespace lw::monkey {

struct RunOptions {
  std::uint64_t seed = 1;
  // Inputs to apply (each press, release, move, wait, focus change counts as one).
  int events = 20000;
  // Share of moves taken from the game's playthrough, so that runs reach the later puzzles,
  // the game-over screen and play again.
  double guided = 0.2;
  // After the run, the playthrough must reach the game-over screen from where it stopped.
  bool finishAfter = true;
  // Further checks after every input, beside the random player's own; returns what is wrong.
  std::function<std::optional<std::string>()> alsoCheck;
  // Keep the inputs applied in the report (a long run that is never replayed need not).
  bool keepActions = true;
};

struct RunReport {
  bool ok = true;
  std::string failure;
  // The inputs applied, up to and including the one after which a check failed.
  std::vector<Action> actions;
  long inputs = 0;
  int playsStarted = 0;
  int gameOvers = 0;
  int unloads = 0;
  double virtualMs = 0;
};

// One run in this process.
RunReport run(const GameProfile& game, const RunOptions& options);
// One run on an app that is already going, from wherever it stands.
RunReport runOn(App& app, const GameProfile& game, const RunOptions& options);

// Replays a list of inputs on a fresh app with the checks (and then the finish, if asked).
// Returns the failure, if any.
std::optional<std::string> replay(const GameProfile& game, const std::vector<Action>& actions,
                                  bool finishAfter);

// The same, in a child process: a crash or a sanitizer report is a failure too.
std::optional<std::string> replayIsolated(const GameProfile& game, const std::vector<Action>& actions,
                                          bool finishAfter);

// A run in a child process that logs its inputs as it goes, so that a crash leaves its list.
RunReport runIsolated(const GameProfile& game, const RunOptions& options);

// Delta debugging: the shortest sub-list of inputs it can find that still fails the way the
// whole list fails. Spends at most `replays` replays.
std::vector<Action> shrink(const GameProfile& game, std::vector<Action> actions, bool finishAfter,
                           const std::string& failure, int replays = 400);

// Delta debugging over any test: `fails` says whether a sub-list still fails.
std::vector<Action> ddmin(std::vector<Action> actions,
                          const std::function<bool(const std::vector<Action>&)>& fails);

// The failure with its numbers taken out, to tell one kind of failure from another.
std::string failureKind(const std::string& failure);

}  // namespace lw::monkey
