/*
 * Runs the shell through its runtime, either on a harness made here or around a runtime and root
 * handed in. Clicks, presses and drags on an object are first turned into stage points, then sent
 * as plain actions through apply(), which feeds the runtime and afterwards tells the observer. The
 * accessors at the end work out the slot from the selector's frame, and from the slot reach the
 * loader and the game.
 */
#include "app.h"

#include <stdexcept>

#include "engine/game_timeline.h"
#include "shell/app_root.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/shell.h"
#include "shell/wait_clip.h"

namespace lw::monkey {

namespace {

lw::test::HarnessOptions optionsFor(std::string moduleDir) {
  lw::test::HarnessOptions o;
  o.moduleDir = std::move(moduleDir);
  return o;
}

}  // namespace

App::App(std::string moduleDir) : h_(std::make_unique<lw::test::Harness>(optionsFor(moduleDir))) {
  // The shell's count of seconds is static: every app starts from 0, as a launch does.
  shell::Data::resetForTest();
  root_ = std::dynamic_pointer_cast<shell::AppRoot>(shell::createRoot());
  if (!root_) throw std::runtime_error("the shell made no root");
  h_->attach(root_);
}

App::App(lw::Runtime& rt, std::shared_ptr<shell::AppRoot> root)
    : h_(std::make_unique<lw::test::Harness>(rt)), root_(std::move(root)), external_(true) {
  if (!root_) throw std::runtime_error("the front end shows no shell root");
}

App::~App() {
  // The root first, while its runtime still stands; a root of the front end stays its own.
  if (root_ && !external_) root_->removeFromParent();
  root_.reset();
  h_.reset();
}

void App::apply(const Action& a) {
  auto& r = rt();
  switch (a.kind) {
    case Action::Kind::Move: r.pointerMove(a.x, a.y); break;
    // A down or up brings the pointer to its point first, so a list of actions needs no separate
    // move before it.
    case Action::Kind::Down: r.pointerMove(a.x, a.y); r.pointerDown(a.x, a.y); break;
    case Action::Kind::Up: r.pointerMove(a.x, a.y); r.pointerUp(a.x, a.y); break;
    case Action::Kind::Leave: r.pointerLeave(); break;
    case Action::Kind::Deactivate: r.deactivate(); break;
    case Action::Kind::Activate: r.activate(); break;
    case Action::Kind::Wait: r.advance(a.ms); break;
  }
  // Called after the runtime has taken the input, so the observer sees the app as the input left
  // it.
  if (observer_) observer_(a);
}

void App::press(lw::Point p) { apply(Action::down(p.x, p.y)); }
void App::release(lw::Point p) { apply(Action::up(p.x, p.y)); }
void App::click(lw::Point p) {
  press(p);
  release(p);
}

std::optional<lw::Point> App::pointOn(const lw::DisplayObject& obj) const {
  try {
    return h_->pointOn(obj);
  } catch (const std::runtime_error&) {
    // An object that cannot be reached is a normal answer for a caller trying things out, so the
    // harness's runtime_error becomes an empty result. Other exception types pass through.
    return std::nullopt;
  }
}

bool App::clickOn(const lw::DisplayObject& obj) {
  auto p = pointOn(obj);
  if (!p) return false;
  click(*p);
  return true;
}

bool App::pressOn(const lw::DisplayObject& obj) {
  auto p = pointOn(obj);
  if (!p) return false;
  press(*p);
  return true;
}

bool App::dragTo(const lw::DisplayObject& obj, lw::Point to, int steps) {
  auto from = pointOn(obj);
  if (!from) return false;
  press(*from);
  for (int i = 1; i <= steps; ++i) {
    // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the last move is already at the target when the
    // release comes. With no steps the release makes the whole jump.
    const double t = double(i) / steps;
    apply(Action::move(from->x + (to.x - from->x) * t, from->y + (to.y - from->y) * t));
  }
  release(to);
  return true;
}

shell::GameSelector& App::selector() const { return *root_->gameSelector(); }
shell::PauseOverlay& App::pauseOverlay() const {
  return *root_->pauseOverlay();
}
shell::WaitClip& App::waitClip() const {
  return *root_->waitClip();
}

int App::slotShown() const {
  const int f = selector().currentFrame();
  // Frame 3 is slot 1 and frame 12 is slot 10; the frames before 3 are the intro and the selection
  // screen.
  return f >= 3 ? f - 2 : 0;
}

lw::ModuleLoader* App::loader() const {
  const int n = slotShown();
  return n ? selector().slot(n) : nullptr;
}

lw::engine::GameTimeline* App::game() const {
  auto* l = loader();
  // A loader stands in its slot before its module is ready, so the content is read only once
  // loaded. The cast then gives null for content that is not an engine game.
  if (!l || l->state() != lw::ModuleLoader::State::Loaded) return nullptr;
  return dynamic_cast<lw::engine::GameTimeline*>(l->content());
}

}  // namespace lw::monkey
