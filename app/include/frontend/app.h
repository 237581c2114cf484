#pragma once

// The app: an SDL window showing the runtime's stage, fed with real time and real input.

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace lw::frontend {

struct AppOptions {
  // Ends the run as soon as the first frame is presented (the start-up benchmark uses it; the
  // app itself never does).
  bool exitAfterFirstFrame = false;
  // Runs once, right after the first frame was presented.
  std::function<void()> onFirstFrame;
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
