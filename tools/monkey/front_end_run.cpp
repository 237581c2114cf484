/*
 * Drives the running app with seeded random SDL events and checks it as it handles them.
 * runFrontEnd hands a Driver to frontend::runApp, which calls back into it. beforeFrame moves the
 * virtual clock and pushes one batch from a queue that plan() refills one gesture at a time;
 * afterEvent runs the checker. The first failure goes into the shared report and makes the next
 * beforeFrame return false. When the event budget is spent, a last quit request goes out that
 * allowQuit accepts, and stopped() gathers the checker's counts before the report is read.
 */
#include "front_end_run.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <utility>

#include "app.h"
#include "checker.h"
#include "engine/game_timeline.h"
#include "frontend/app.h"
#include "frontend/stage_view.h"
#include "platform/runtime.h"
#include "shell/app_root.h"
#include "shell/data.h"
#include "targets.h"

namespace lw::monkey {

namespace {

// How many descriptions of pushed events the report holds; push() drops the oldest beyond that.
constexpr std::size_t kTrail = 24;
// The sizes a resize picks from: few, so that pictures made for one come back from the cache on
// the next visit instead of being rasterised again at every resize. 320 x 192 is the window's
// smallest; 1 x 1 is asked for too and must end there.
constexpr std::pair<int, int> kSizes[] = {{1280, 768}, {960, 576}, {640, 384}, {1600, 720},
                                          {800, 480},  {320, 192}, {1, 1}};

// One event of a gesture. Pointer positions are stage points, turned into window coordinates
// when the event is pushed (the window may have been resized since the gesture was planned).
struct Planned {
  // The order matters: describe() indexes its table of names with the enum's value, so a new kind
  // needs its name at the same position there.
  enum class Kind { MouseMove, MouseDown, MouseUp, FingerDown, FingerMove, FingerUp, Window,
                    AppState, Quit, TargetsReset, Resize };
  Kind kind = Kind::MouseMove;
  Point at{};
  Uint8 button = SDL_BUTTON_LEFT;
  SDL_TouchID touch = 1;
  SDL_FingerID finger = 0;
  Uint32 code = 0;  // the window event, the app event, or the size's index
};

// What one frame pushes. An empty list makes an idle frame: nothing is pushed, but the clock still
// moves on.
struct Batch {
  std::vector<Planned> events;
  int stallMs = 0;  // the frame comes this much late, as after a stall
};

// Serves a single run: the report, the clock and accepting_ are never set back.
class Driver : public frontend::AppDriver {
 public:
  Driver(const GameProfile& game, const FrontEndOptions& o)
      : game_(game), target_(o.events), rng_(o.seed) {}

  FrontEndReport report() const { return rep_; }

  void started(Runtime& rt, SDL_Window* window) override {
    rt_ = &rt;
    window_ = window;
    windowId_ = SDL_GetWindowID(window);
    std::shared_ptr<shell::AppRoot> root;
    // If several children are shell roots, the last one wins. With none, app_ stays null and
    // beforeFrame stops at its first check.
    for (const auto& c : rt.stage().content().children())
      if (auto r = std::dynamic_pointer_cast<shell::AppRoot>(c)) root = r;
    if (!root) return fail("the app shows no shell root");
    app_ = std::make_unique<App>(rt, root);
    checker_ = std::make_unique<Checker>(*app_, game_.removals);
  }

  bool beforeFrame() override {
    if (quitPending_) {
      // The loop came round again: the refused request changed nothing.
      quitPending_ = false;
      // Counted here and not in allowQuit, so that a refusal counts only once the app has gone on
      // to another frame.
      ++rep_.quitsRefused;
    }
    if (!rep_.ok || !app_) return false;
    if (rep_.events >= target_) {
      // The first visit with the budget spent pushes the quit request. A second visit means the
      // app kept running although allowQuit had agreed, or never asked it.
      if (accepting_) {
        fail("the app did not end on a quit request");
        return false;
      }
      // Set before the event is pushed, because allowQuit reads it when the app handles the
      // request. This event does not go through push(), so it is missing from the event count and
      // the trail.
      accepting_ = true;
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
      return true;
    }
    // Steps of 16, 17 and 17 ms make 50 ms every three frames, so 60 frames are exactly 1000 ms
    // with whole numbers only.
    ms_ += (rep_.frames % 3 == 0) ? 16 : 17;
    ++rep_.frames;
    // Every branch of plan() queues at least one frame, so front() below has something to return.
    if (batches_.empty()) plan();
    Batch b = std::move(batches_.front());
    batches_.pop_front();
    ms_ += std::uint64_t(b.stallMs);
    for (const Planned& p : b.events) {
      // The budget can run out in the middle of a batch. The rest is dropped, so the count never
      // passes target_, and a gesture may be left half done.
      if (rep_.events >= target_) break;
      push(p);
    }
    return true;
  }

  void afterEvent(const SDL_Event&) override {
    ++rep_.handled;
    // Events are still counted after a failure, but the checker is no longer asked. It is null
    // when started() found no shell root.
    if (!rep_.ok || !checker_) return;
    if (auto f = checker_->check()) fail(*f);
  }

  bool allowQuit() override {
    if (accepting_) return true;
    quitPending_ = true;
    return false;
  }

  // Time moves only in beforeFrame, so every call within one frame gets the same answer, however
  // long the frame really takes.
  std::uint64_t ticks() override { return ms_; }

  // The counts must be read before the checker goes, and the checker goes before the App it was
  // built on.
  void stopped() override {
    if (checker_) {
      rep_.playsStarted = checker_->playsStarted();
      rep_.gameOvers = checker_->gameOvers();
      rep_.unloads = checker_->unloadsChecked();
    }
    if (rt_) rep_.virtualMs = rt_->now();
    checker_.reset();
    app_.reset();
  }

 private:
  // Keeps the first failure; later ones are often only its consequences.
  void fail(const std::string& why) {
    if (!rep_.ok) return;
    rep_.ok = false;
    rep_.failure = why;
  }

  // All random choices draw from the one generator, in order, so an added or removed draw changes
  // everything a seed plays after it. The standard leaves the results of distributions and
  // std::shuffle to the library, so a seed repeats only with the same standard library.
  double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  bool chance(double p) { return real(0, 1) < p; }

  Point randomPoint() {
    // Inside braces the draws run left to right, x before y. As plain function arguments their
    // order would be up to the compiler.
    if (chance(0.2)) return {real(-400, 1200), real(-300, 780)};  // off the stage and the window
    return {real(0, 800), real(0, 480)};
  }

  Point targetPoint() {
    auto ts = inputTargets(*app_, game_.slot);
    // Home now and then whatever the number of other controls, so that a run leaves a game (and
    // unloads it) as often as a game grows controls of its own.
    if (chance(0.004)) {
      for (const auto& t : ts)
        if (t.obj->name() == "home")
          if (auto p = app_->pointOn(*t.obj)) return *p;
    }
    double total = 0;
    for (const auto& t : ts) total += t.weight;
    if (total > 0) {
      double x = real(0, total);
      for (const auto& t : ts) {
        // A weighted pick. With weights 1, 3 and 2 and x = 3.5, the first leaves 2.5 and the
        // second -0.5, so the second is taken. If the picked object has no point to press, or
        // rounding leaves x above zero to the end, a random point is used.
        if ((x -= t.weight) > 0) continue;
        if (auto p = app_->pointOn(*t.obj)) return *p;
        break;
      }
    }
    return randomPoint();
  }

  // Where a drag starts: mostly on an item in the bar, when there is one.
  Point dragStart() {
    // Entry 0 is never picked: with 4 entries the index runs from 1 to 3. The size check keeps
    // that range from being empty, and an empty entry falls back to targetPoint().
    if (auto* g = app_->game(); g && g->barItems.size() > 1 && chance(0.7)) {
      auto& item = g->barItems[std::size_t(integer(1, int(g->barItems.size()) - 1))];
      if (auto p = item ? app_->pointOn(*item) : std::nullopt) return *p;
    }
    return targetPoint();
  }

  void frame(std::vector<Planned> events, int stallMs = 0) {
    batches_.push_back({std::move(events), stallMs});
  }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) frame({});
  }

  static Planned mouse(Planned::Kind k, Point p, Uint8 button = SDL_BUTTON_LEFT) {
    Planned e;
    e.kind = k;
    e.at = p;
    e.button = button;
    return e;
  }
  static Planned finger(Planned::Kind k, Point p, SDL_FingerID id, SDL_TouchID touch = 1) {
    Planned e;
    e.kind = k;
    e.at = p;
    e.finger = id;
    e.touch = touch;
    return e;
  }
  static Planned windowEvent(Uint8 code) {
    Planned e;
    e.kind = Planned::Kind::Window;
    e.code = code;
    return e;
  }
  // The code carries the SDL event type itself, which push() copies into the event.
  static Planned appEvent(Uint32 type) {
    Planned e;
    e.kind = Planned::Kind::AppState;
    e.code = type;
    return e;
  }
  static Planned plain(Planned::Kind k, Uint32 code = 0) {
    Planned e;
    e.kind = k;
    e.code = code;
    return e;
  }

  // One gesture, as the frames it takes.
  void plan() {
    using K = Planned::Kind;
    // The limits add up, so a branch's share is the distance from the limit before: clicks get 28
    // in 100, taps 46 - 28 = 18, drags 16. Points are fixed here, at planning time, so an object
    // may have moved by the time a later frame presses it.
    const double k = real(0, 1);
    if (k < 0.28) {  // a click
      const Point p = targetPoint();
      frame({mouse(K::MouseMove, p), mouse(K::MouseDown, p)});
      idle(integer(0, 3));
      frame({mouse(K::MouseUp, p)});
    } else if (k < 0.46) {  // a tap
      const Point p = targetPoint();
      const SDL_FingerID f = integer(0, 9);
      frame({finger(K::FingerDown, p, f)});
      idle(integer(0, 3));
      frame({finger(K::FingerUp, p, f)});
    } else if (k < 0.62) {  // a drag, by mouse or finger
      const Point from = dragStart();
      const Point to = chance(0.75) ? targetPoint() : randomPoint();
      const bool touch = chance(0.5);
      const SDL_FingerID f = integer(0, 9);
      frame({touch ? finger(K::FingerDown, from, f) : mouse(K::MouseDown, from)});
      const int steps = integer(2, 10);
      for (int i = 1; i <= steps; ++i) {
        // The last step lands exactly on the end: from x 100 to 300 in 4 steps gives 150, 200, 250
        // and 300.
        const Point p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        frame({touch ? finger(K::FingerMove, p, f) : mouse(K::MouseMove, p)});
        if (chance(0.1)) idle(integer(1, 10));
      }
      // One drag in twenty is never released, so later gestures begin with the button or finger
      // still down.
      if (chance(0.95)) frame({touch ? finger(K::FingerUp, to, f) : mouse(K::MouseUp, to)});
    } else if (k < 0.68) {  // several fingers at once, lifted in any order
      const int n = integer(2, 4);
      std::vector<std::pair<SDL_FingerID, SDL_TouchID>> ids;
      // About one finger in five belongs to a second touch device. The two ids travel as a pair
      // through press, move and release, or the release would name a finger that is not down.
      for (int i = 0; i < n; ++i) ids.push_back({SDL_FingerID(i), chance(0.2) ? 2 : 1});
      std::vector<Point> at;
      for (int i = 0; i < n; ++i) at.push_back(i == 0 || chance(0.5) ? targetPoint() : randomPoint());
      for (int i = 0; i < n; ++i) {
        frame({finger(K::FingerDown, at[std::size_t(i)], ids[std::size_t(i)].first,
                      ids[std::size_t(i)].second)});
        if (chance(0.5)) {
          const std::size_t j = std::size_t(integer(0, i));
          // The moved position is stored, so that this finger's release comes from where it last
          // was.
          at[j] = {at[j].x + real(-60, 60), at[j].y + real(-60, 60)};
          frame({finger(K::FingerMove, at[j], ids[j].first, ids[j].second)});
        }
      }
      std::vector<int> order(std::size_t(n), 0);
      for (int i = 0; i < n; ++i) order[std::size_t(i)] = i;
      std::shuffle(order.begin(), order.end(), rng_);
      for (int i : order)
        frame({finger(K::FingerUp, at[std::size_t(i)], ids[std::size_t(i)].first,
                      ids[std::size_t(i)].second)});
    } else if (k < 0.74) {  // stray input: other buttons, releases with no press, lone moves
      const Point p = randomPoint();
      switch (integer(0, 5)) {
        case 0: frame({mouse(K::MouseDown, p, SDL_BUTTON_RIGHT), mouse(K::MouseUp, p, SDL_BUTTON_RIGHT)}); break;
        case 1: frame({mouse(K::MouseUp, p)}); break;
        case 2: frame({finger(K::FingerUp, p, integer(0, 9))}); break;
        // Device 3 is used nowhere else, so this move never has a press before it.
        case 3: frame({finger(K::FingerMove, p, integer(0, 9), 3)}); break;
        case 4: frame({mouse(K::MouseMove, p)}); break;
        default: frame({mouse(K::MouseDown, p)}); break;  // released by a later gesture, or never
      }
    } else if (k < 0.86) {  // time passes: animations end, seconds are counted
      // At 60 frames a second, 40 frames are about 0.7 s and 400 about 6.7 s. The stall below
      // instead skips up to 5 s within a single frame.
      const int frames = chance(0.9) ? integer(1, 40) : integer(40, 400);
      idle(frames);
      if (chance(0.1)) frame({}, integer(200, 5000));
    } else if (k < 0.89) {
      frame({plain(K::Resize, Uint32(integer(0, int(std::size(kSizes)) - 1)))});
    } else if (k < 0.95) {  // focus lost, the window minimised, the app sent to the background
      switch (integer(0, 2)) {
        case 0:
          frame({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
          idle(integer(0, 20));
          // One time in five the focus does not come back, and the next gestures are played
          // without it.
          if (chance(0.8)) frame({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
          break;
        case 1:
          frame({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
          idle(integer(0, 20));
          frame({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
          break;
        default:
          frame({appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND)});
          idle(integer(0, 20));
          frame({appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)});
          break;
      }
    } else if (k < 0.97) {
      frame({windowEvent(SDL_WINDOWEVENT_LEAVE)});
      if (chance(0.7)) frame({windowEvent(SDL_WINDOWEVENT_ENTER)});
    } else if (k < 0.985) {
      // Refused in allowQuit: planned events are pushed only while accepting_ is still false.
      frame({plain(K::Quit)});
    } else {
      frame({plain(K::TargetsReset)});
    }
  }

  // Positions are printed as stage points, as planned, and not as the window coordinates SDL gets.
  // Fields that the kind does not use show their defaults.
  std::string describe(const Planned& p) const {
    static const char* const names[] = {"mouse move", "mouse down", "mouse up", "finger down",
                                        "finger move", "finger up", "window", "app", "quit",
                                        "targets reset", "resize"};
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s %.1f %.1f button %d finger %lld/%lld code %u",
                  names[int(p.kind)], p.at.x, p.at.y, int(p.button), (long long)p.touch,
                  (long long)p.finger, unsigned(p.code));
    return buf;
  }

  void push(const Planned& p) {
    using K = Planned::Kind;
    // Counted and noted before SDL gets the event, so the trail already holds it when a check
    // fails.
    ++rep_.events;
    rep_.trail.push_back(describe(p));
    if (rep_.trail.size() > kTrail) rep_.trail.erase(rep_.trail.begin());
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Stage& s = rt_->stage();
    const auto view = frontend::StageView::fit(rt_->lifecycle().scaleMode(), s.stageWidth(),
                                               s.stageHeight(), w, h);
    const Point at = view.fromStage(p.at);
    SDL_Event e{};
    switch (p.kind) {
      case K::MouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId_;
        e.motion.x = int(at.x), e.motion.y = int(at.y);
        break;
      case K::MouseDown:
      case K::MouseUp:
        e.type = p.kind == K::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId_;
        e.button.button = p.button;
        e.button.state = p.kind == K::MouseDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(at.x), e.button.y = int(at.y);
        break;
      case K::FingerDown:
      case K::FingerMove:
      case K::FingerUp:
        e.type = p.kind == K::FingerDown ? SDL_FINGERDOWN
                 : p.kind == K::FingerMove ? SDL_FINGERMOTION
                                           : SDL_FINGERUP;
        e.tfinger.touchId = p.touch;
        e.tfinger.fingerId = p.finger;
        e.tfinger.windowID = windowId_;
        // SDL gives touch positions as fractions of the window: 480 in a window 960 wide becomes
        // 0.5. A window without a size gives 0 instead of a division by zero.
        e.tfinger.x = w > 0 ? float(at.x / w) : 0.f;
        e.tfinger.y = h > 0 ? float(at.y / h) : 0.f;
        e.tfinger.pressure = 1.f;
        break;
      case K::Window:
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId_;
        e.window.event = Uint8(p.code);
        break;
      case K::AppState:
        e.type = p.code;
        break;
      case K::Quit:
        e.type = SDL_QUIT;
        break;
      case K::TargetsReset:
        e.type = SDL_RENDER_TARGETS_RESET;
        break;
      case K::Resize: {
        // Through SDL itself, which changes the window and sends the events that go with it.
        const auto [rw, rh] = kSizes[p.code];
        // SDL queues its own events for the new size, so this returns without reaching
        // SDL_PushEvent below.
        SDL_SetWindowSize(window_, rw, rh);
        ++rep_.resizes;
        return;
      }
    }
    SDL_PushEvent(&e);
  }

  // Held by reference, so the profile must outlive the driver.
  const GameProfile& game_;
  int target_;
  std::mt19937_64 rng_;
  Runtime* rt_ = nullptr;
  SDL_Window* window_ = nullptr;
  Uint32 windowId_ = 0;
  std::unique_ptr<App> app_;
  // Declared after app_ so that it is also destroyed before it.
  std::unique_ptr<Checker> checker_;
  std::deque<Batch> batches_;
  std::uint64_t ms_ = 0;
  bool quitPending_ = false;
  bool accepting_ = false;
  FrontEndReport rep_;
};

}  // namespace

// A run passes only if no check failed, the app returned 0 and the whole budget was pushed. The
// driver's own failure comes first and is not overwritten by the exit code.
FrontEndReport runFrontEnd(const GameProfile& game, const FrontEndOptions& options) {
  // The shell's count of seconds is static: every app starts from 0, as a launch does.
  shell::Data::resetForTest();
  Driver driver(game, options);
  frontend::AppOptions ao;
  // A plain pointer: the driver must live until runApp returns, and its report is read only after
  // that.
  ao.driver = &driver;
  const int code = frontend::runApp(ao);
  FrontEndReport rep = driver.report();
  rep.exitCode = code;
  if (rep.ok && code != 0) {
    rep.ok = false;
    rep.failure = "the app ended with code " + std::to_string(code);
  } else if (rep.ok && rep.events < options.events) {
    // Catches an app that ends early but cleanly, say with code 0 after 7000 of 10000 events.
    rep.ok = false;
    rep.failure = "the app ended after " + std::to_string(rep.events) + " of " +
                  std::to_string(options.events) + " events";
  }
  return rep;
}

}  // namespace lw::monkey
