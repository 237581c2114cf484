#pragma once

// The app: an SDL window showing the runtime's stage, fed with real time and real input.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

union SDL_Event;
struct SDL_Window;

namespace lw {
class Runtime;
}

namespace lw::frontend {

// Drives the app in a player's place (the random event driver of the robustness runs): it puts
// events into SDL's queue before each frame, sees each event once the app has handled it, and
// keeps the clock that the frame loop reads, so a run is the same every time. A driven app
// runs on any video driver (the offscreen one included), never waits between frames, keeps its
// log lines for reading back, and records web pages instead of opening them.
class AppDriver {
 public:
  virtual ~AppDriver() = default;
  // The app is up: its runtime (the shell root on its stage) and its window.
  virtual void started(Runtime& rt, SDL_Window* window) = 0;
  // Before each frame; false ends the run.
  virtual bool beforeFrame() = 0;
  // After the app handled one event taken from the queue.
  virtual void afterEvent(const SDL_Event& e) = 0;
  // Whether a quit request ends the app; a driver refuses some to see that nothing else happens.
  virtual bool allowQuit() { return true; }
  // The time the frame loop reads, in milliseconds.
  virtual std::uint64_t ticks() = 0;
  // The run has ended; the runtime still stands.
  virtual void stopped() {}
};

struct AppOptions {
  // Ends the run as soon as the first frame is presented (the start-up benchmark uses it; the
  // app itself never does).
  bool exitAfterFirstFrame = false;
  // Runs once, right after the first frame was presented.
  std::function<void()> onFirstFrame;
  // Drives the app instead of a player (not owned).
  AppDriver* driver = nullptr;
};

// Runs the app until it is closed; returns the process's exit code. Without a display it writes
// one line to standard error and returns 1.
int runApp(const AppOptions& options = {});

// What the app shows: the shell, or a drawn test stage in a build without the shell.
std::shared_ptr<DisplayObject> makeAppRoot();
// The drawn test stage.
std::shared_ptr<DisplayObject> makeTestStage();

// The folder of the running program, with a trailing slash (empty when it cannot be told), and
// the folder of its art and fonts, beside it or under its install prefix (frontend/data_dirs.h).
std::string programDir();
std::string assetDir();

}  // namespace lw::frontend
