#pragma once

// The random player of the real front end: the app itself (SDL window, event queue, input
// mapping, renderer, mixer) on whatever display SDL finds, the offscreen one included, driven by
// random SDL events put into its queue: mouse presses, drags and releases, touches with several
// fingers, window resizes, focus lost and gained, minimise and restore, the app sent to the
// background and back, the pointer leaving, render targets lost, and quit requests that are
// refused. Most presses aim at objects that take input. The random player's checks run after
// every event the app handles. The clock is the driver's, so the same seed gives the same run.

#include <cstdint>
#include <string>
#include <vector>

#include "playthrough.h"

namespace lw::monkey {

struct FrontEndOptions {
  std::uint64_t seed = 1;
  // Events to put into the queue (a resize counts once, whatever SDL makes of it).
  int events = 10000;
};

struct FrontEndReport {
  bool ok = true;
  std::string failure;
  int events = 0;        // events put into the queue
  int handled = 0;       // events the app handled, SDL's own among them
  long frames = 0;
  double virtualMs = 0;  // the runtime's clock at the end
  int playsStarted = 0;
  int gameOvers = 0;
  int unloads = 0;
  int resizes = 0;
  int quitsRefused = 0;
  int exitCode = -1;  // of the app, after the driver's last, accepted, quit request
  // The last events put into the queue, oldest first, to read beside a failure.
  std::vector<std::string> trail;
};

// Runs the app once, in this process, for one game. SDL must not be initialised by the caller.
FrontEndReport runFrontEnd(const GameProfile& game, const FrontEndOptions& options);

}  // namespace lw::monkey
