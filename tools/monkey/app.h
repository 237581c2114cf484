#pragma once

// The whole app, headless: the real shell root on the harness, loading the real module files.
// Every input goes through apply(), so that whoever drives the app (the random player, a
// playthrough, a replay) leaves the same kind of record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "action.h"
#include "harness/harness.h"
#include "platform/platform.h"

namespace shell {
class AppRoot;
class GameSelector;
class PauseOverlay;
class WaitClip;
}  // namespace shell

namespace lw::engine {
class GameTimeline;
}

namespace lw::monkey {

class App {
 public:
  // moduleDir: where "Game<N>" is found; empty: the build's bin/modules.
  explicit App(std::string moduleDir = {});
  // The app the front end runs: its runtime and the shell root on its stage, owned there. Inputs
  // then come through the front end's event queue, not through apply().
  App(lw::Runtime& rt, std::shared_ptr<shell::AppRoot> root);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  lw::test::Harness& h() { return *h_; }
  lw::Runtime& rt() { return h_->rt(); }

  // Applies one input and hands it to the observer (a recorder, the invariant checks).
  void apply(const Action& a);
  void setObserver(std::function<void(const Action&)> fn) { observer_ = std::move(fn); }

  // Inputs built from actions.
  void press(lw::Point p);
  void release(lw::Point p);
  void click(lw::Point p);
  void wait(double ms) { apply(Action::wait(ms)); }
  // Whether the object can be reached; if so, clicks (or presses) it.
  bool clickOn(const lw::DisplayObject& obj);
  bool pressOn(const lw::DisplayObject& obj);
  // Press on obj, move in steps to the point, release there.
  bool dragTo(const lw::DisplayObject& obj, lw::Point to, int steps = 4);
  // Where a press would reach the object, if anywhere.
  std::optional<lw::Point> pointOn(const lw::DisplayObject& obj) const;

  shell::AppRoot& root() const { return *root_; }
  shell::GameSelector& selector() const;
  shell::PauseOverlay& pauseOverlay() const;
  shell::WaitClip& waitClip() const;
  // The loader of the slot screen that shows, or null on the intro and the selection screen.
  lw::ModuleLoader* loader() const;
  // The slot screen that shows (1..10), or 0.
  int slotShown() const;
  // The loaded game's root, when the module that shows is a game built on the engine.
  lw::engine::GameTimeline* game() const;

 private:
  std::unique_ptr<lw::test::Harness> h_;
  std::shared_ptr<shell::AppRoot> root_;
  std::function<void(const Action&)> observer_;
  bool external_ = false;
};

}  // namespace lw::monkey
