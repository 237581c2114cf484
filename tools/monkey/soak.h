#pragma once

// A long session of one game through the shell, on the virtual clock: rounds of random play with
// the playthrough's steps mixed in, home and back, a module unloaded and another loaded just as
// an ad break falls due, and one play left running until its clock is past 99:59 and then
// finished. The random player's checks run after every input, and with them the schedule's:
// every break second (40, then each multiple of 300) starts a break that ends with the app held,
// every other multiple of 100 requests one interstitial, and the game's clock shows its count as
// minutes and seconds, the minutes uncapped. The heap in use is read at the selection screen at
// the end of every hour; the session's memory must stay flat.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playthrough.h"

namespace lw::monkey {

struct SoakOptions {
  std::uint64_t seed = 1;
  double hours = 3;
  // Inputs in each round of random play.
  int roundInputs = 4000;
};

struct SoakReport {
  bool ok = true;
  std::string failure;
  long inputs = 0;
  double virtualMs = 0;
  int countedSeconds = 0;  // the shell's count at the end
  int breaks = 0;          // ad breaks seen at their seconds
  int preloads = 0;        // interstitial requests seen at theirs
  int playsStarted = 0;
  int gameOvers = 0;
  int unloads = 0;
  std::string longClock;  // what the long play's clock showed when it was finished
  // Bytes of heap in use at the selection screen at the end of each hour (the first is the
  // reference: the game's code and pictures are made by then).
  std::vector<long> heapAtHour;
};

class App;

// The checks a session adds to the random player's, after every input: each break second
// (40, then every multiple of 300) begins a break that holds the app within two seconds, each
// other multiple of 100 requests one interstitial, and the game's clock shows its count.
class SessionChecks {
 public:
  explicit SessionChecks(App& app);
  std::optional<std::string> check();
  int breaks() const { return breaks_; }
  int preloads() const { return preloads_; }

 private:
  App& app_;
  int count_;
  std::size_t adSeen_;
  int breaks_ = 0;
  int preloads_ = 0;
};

// Heap bytes the process has allocated and not freed (under a sanitizer, its allocator's count).
long heapInUse();

SoakReport soak(const GameProfile& game, const SoakOptions& options);

}  // namespace lw::monkey
