/*
 * Plays an App with random or recorded inputs, checks it after each one, and cuts a failing list
 * of inputs down. Watch sits in the app's observer, where it records, logs and checks each action;
 * a failed check leaves the playing code as an exception. runIn is the shared core of run, runOn
 * and runIsolated. The last of these plays in a forked child, with inputs coming back through a
 * log file and figures through a pipe, so a crash still leaves a list to replay. shrink gives
 * ddmin a test that replays each candidate in a child as well.
 */
#include "monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "checker.h"
#include "targets.h"
#include "engine/game_timeline.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"

namespace lw::monkey {

namespace {

// Thrown from inside the observer, so it unwinds through whatever input was being played. Its own
// type lets runIn tell a failed check from an exception that escaped the app.
struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Wires the checks to every input the app receives, and optionally records the inputs.
struct Watch {
  Watch(App& app, const GameProfile& game, std::vector<Action>* record, int fd = -1,
        std::function<std::optional<std::string>()> also = {})
      : checker(app, game.removals) {
    // The observer keeps a pointer to this Watch, so it must be taken off the app before an App
    // that lives on is used again.
    app.setObserver([this, record, fd, also = std::move(also)](const Action& a) {
      // Recorded and logged ahead of the check, so the input that fails it is part of the list.
      if (record) record->push_back(a);
      if (fd >= 0) {
        // Written straight to the descriptor, with no buffer in the process, so the lines survive
        // if the process dies.
        const std::string line = format(a) + "\n";
        if (::write(fd, line.data(), line.size()) < 0) {
          // The log is a help for crashes only; a run goes on without it.
        }
      }
      ++applied;
      if (auto f = checker.check()) throw CheckFailed(*f);
      if (also)
        if (auto f = also()) throw CheckFailed(*f);
    });
  }
  Checker checker;
  long applied = 0;
};

class RandomPlayer {
 public:
  RandomPlayer(App& app, const GameProfile& game, const RunOptions& o)
      : app_(app), game_(game), guided_(o.guided), rng_(o.seed), player_(app, game) {}

  void move() {
    const double r = real(0, 1);
    if (r < guided_) {
      // When the guided player has no step to offer, the move falls through to a random one.
      if (player_.nudge()) return;
    }
    if (app_.pauseOverlay().held() && chance(0.3)) {
      if (auto* back = app_.h().find("back_btn", &app_.pauseOverlay())) {
        app_.clickOn(*back);
        return;
      }
    }
    // A fresh draw, because r is already used up: with guided_ at 0.5, an r that gets past the
    // test above is at least 0.5 and could never choose a click, which needs less than 0.40.
    const double k = real(0, 1);
    if (k < 0.40) return clickTarget();
    if (k < 0.47) return longPress();
    if (k < 0.64) return drag();
    if (k < 0.69) return app_.press(randomPoint());
    if (k < 0.73) return app_.release(randomPoint());
    if (k < 0.77) {
      const lw::Point p = chance(0.5) ? randomPoint() : targetPoint();
      return app_.apply(Action::move(p.x, p.y));
    }
    if (k < 0.93) return app_.wait(randomWait());
    if (k < 0.955) {
      app_.apply(Action::deactivate());
      if (chance(0.7)) {
        app_.wait(real(0, 500));
        app_.apply(Action::activate());
      }
      return;
    }
    if (k < 0.975) return app_.apply(Action::activate());
    app_.apply(Action::leave());
  }

 private:
  double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  bool chance(double p) { return real(0, 1) < p; }

  double randomWait() {
    const double k = real(0, 1);
    if (k < 0.7) return real(0, 100);
    if (k < 0.95) return real(100, 2000);
    if (k < 0.99) return real(2000, 20000);
    return real(20000, 70000);  // far enough for the next ad break
  }

  lw::Point randomPoint() {
    if (chance(0.25)) return {real(-3000, 3800), real(-3000, 3480)};  // far outside the stage
    return {real(0, 800), real(0, 480)};
  }

  std::vector<Target> targets() { return inputTargets(app_, game_.slot); }

  lw::DisplayObject* pick(const std::vector<Target>& ts) {
    double total = 0;
    for (auto& t : ts) total += t.weight;
    // Also covers an empty list, so back() below is valid.
    if (total <= 0) return nullptr;
    double x = real(0, total);
    for (auto& t : ts) {
      if ((x -= t.weight) <= 0) return t.obj;
    }
    // Reached only when rounding leaves x a hair above zero after the last subtraction.
    return ts.back().obj;
  }

  lw::Point targetPoint() {
    auto ts = targets();
    if (auto* o = pick(ts))
      if (auto p = app_.pointOn(*o)) return *p;
    return randomPoint();
  }

  void clickTarget() { app_.click(targetPoint()); }

  void longPress() {
    const lw::Point p = targetPoint();
    app_.press(p);
    app_.wait(real(0, 700));
    app_.release(chance(0.8) ? p : randomPoint());
  }

  void drag() {
    lw::Point from;
    bool fromBar = false;
    if (auto* g = app_.game(); g && g->barItems.size() > 1 && chance(0.7)) {
      auto& item = g->barItems[std::size_t(integer(1, int(g->barItems.size()) - 1))];
      if (auto p = item ? app_.pointOn(*item) : std::nullopt) {
        from = *p;
        fromBar = true;
      }
    }
    if (!fromBar) from = targetPoint();
    const lw::Point to = chance(0.75) ? targetPoint() : randomPoint();
    app_.press(from);
    const int steps = integer(1, 8);
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps;
      app_.apply(Action::move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
      if (chance(0.15)) app_.wait(real(0, 300));
      // Comes while the press is held, and the drag then goes on, so the app gets moves and a
      // release after being interrupted.
      if (chance(0.02)) app_.apply(Action::deactivate());
      if (chance(0.01)) app_.apply(Action::leave());
    }
    if (chance(0.95)) app_.release(to);
  }

  App& app_;
  const GameProfile& game_;
  double guided_;
  std::mt19937_64 rng_;
  Player player_;
};

// The figures are filled in whether the run passed or failed.
RunReport runIn(App& app, const GameProfile& game, const RunOptions& o, int fd) {
  RunReport rep;
  Watch watch(app, game, o.keepActions ? &rep.actions : nullptr, fd, o.alsoCheck);
  RandomPlayer monkey(app, game, o);
  // The budget is looked at between moves only: a drag begun at input 99 of 100 is played to its
  // end, so the count can pass o.events.
  try {
    while (watch.applied < o.events) monkey.move();
    // The finishing player works under the same Watch, so its inputs are recorded and checked too.
    if (o.finishAfter) {
      Player p(app, game);
      std::string why;
      if (!p.finish(&why)) throw CheckFailed("no way to the end from here: " + why);
    }
  } catch (const CheckFailed& f) {
    rep.ok = false;
    rep.failure = f.what();
  } catch (const std::exception& e) {
    rep.ok = false;
    rep.failure = std::string("an exception escaped: ") + e.what();
  }
  rep.inputs = watch.applied;
  rep.playsStarted = watch.checker.playsStarted();
  rep.gameOvers = watch.checker.gameOvers();
  rep.unloads = watch.checker.unloadsChecked();
  rep.virtualMs = app.rt().now();
  // watch ends with this function, while the App given to runOn lives on and would call into a
  // dead object.
  app.setObserver(nullptr);
  return rep;
}

// Runs fn in a child process. The child sends back its text through a pipe and says by its exit
// code whether it failed; a child that dies (a crash, a sanitizer's report) has failed.
struct ChildResult {
  bool failed = false;
  std::string text;
};

ChildResult inChild(const std::function<ChildResult()>& fn) {
  int fds[2];
  // Without a pipe or a child, fn runs in this process: the result is the same, but a crash takes
  // the caller down too.
  if (::pipe(fds) != 0) return fn();
  // The child gets a copy of unflushed output and flushes it at its end, so the text would appear
  // twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return fn();
  }
  if (pid == 0) {
    ::close(fds[0]);
    ChildResult r;
    // Nothing may be thrown past this point, or the child would carry on in the caller's code as a
    // second copy of the program.
    try {
      r = fn();
    } catch (const std::exception& e) {
      r = {true, std::string("an exception escaped: ") + e.what()};
    }
    for (std::size_t at = 0; at < r.text.size();) {
      // A pipe may take only part of the text at once, so the rest is sent from where the last
      // write stopped.
      const ssize_t n = ::write(fds[1], r.text.data() + at, r.text.size() - at);
      if (n <= 0) break;
      at += std::size_t(n);
    }
    ::close(fds[1]);
    std::fflush(nullptr);
    std::_Exit(r.failed ? 1 : 0);
  }
  ::close(fds[1]);
  ChildResult r;
  char buf[4096];
  // Ends when every write end is closed, which is why the parent closed its own first. Reading
  // comes before waitpid, because a child with more text than the pipe holds would wait for a
  // reader forever.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) r.text.append(buf, std::size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    // Whatever text arrived before the signal is replaced, as it may be cut short.
    r.failed = true;
    r.text = "the app crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    r.failed = true;
    if (r.text.empty()) r.text = "the app crashed (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
  }
  return r;
}

}  // namespace

// Drops digits, dots and minus signs, so that failures differing only in their numbers compare
// equal: "item 12 at -3.5" and "item 7 at 40" both become "item  at ".
std::string failureKind(const std::string& failure) {
  std::string k;
  for (char c : failure)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-') k += c;
  return k;
}

RunReport run(const GameProfile& game, const RunOptions& options) {
  App app(game.moduleDir);
  return runIn(app, game, options, -1);
}

// Plays on the caller's App in whatever state it is, and leaves it with no observer.
RunReport runOn(App& app, const GameProfile& game, const RunOptions& options) {
  return runIn(app, game, options, -1);
}

// Starts from a fresh App and returns the failure, or nothing if all went well. Only failed checks
// are caught here; other exceptions go on to the caller, and in replayIsolated inChild turns them
// into text.
std::optional<std::string> replay(const GameProfile& game, const std::vector<Action>& actions,
                                  bool finishAfter) {
  App app(game.moduleDir);
  Watch watch(app, game, nullptr);
  try {
    for (const Action& a : actions) app.apply(a);
    if (finishAfter) {
      Player p(app, game);
      std::string why;
      if (!p.finish(&why)) return "no way to the end from here: " + why;
    }
  } catch (const CheckFailed& f) {
    app.setObserver(nullptr);
    return std::string(f.what());
  }
  app.setObserver(nullptr);
  return std::nullopt;
}

std::optional<std::string> replayIsolated(const GameProfile& game, const std::vector<Action>& actions,
                                          bool finishAfter) {
  ChildResult r = inChild([&] {
    auto f = replay(game, actions, finishAfter);
    return ChildResult{bool(f), f.value_or("")};
  });
  if (!r.failed) return std::nullopt;
  return r.text;
}

RunReport runIsolated(const GameProfile& game, const RunOptions& options) {
  char path[] = "/tmp/latchwork-monkey-XXXXXX";
  // mkstemp writes the real name into path, so path has to be an array of its own. If it fails, fd
  // is -1 and the run goes on with no log.
  const int fd = ::mkstemp(path);
  // The child sends its figures on the first line, then the failure.
  ChildResult r = inChild([&] {
    App app(game.moduleDir);
    RunReport rep = runIn(app, game, options, fd);
    std::ostringstream out;
    out << rep.playsStarted << ' ' << rep.gameOvers << ' ' << rep.unloads << ' ' << rep.virtualMs
        << '\n'
        << rep.failure;
    return ChildResult{!rep.ok, out.str()};
  });
  RunReport rep;
  if (fd >= 0) ::close(fd);
  // Opened again by name: fd shares its offset with the child, whose writes have moved it to the
  // end.
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (auto a = parse(line)) rep.actions.push_back(*a);
  ::unlink(path);
  rep.ok = !r.failed;
  std::istringstream m(r.text);
  std::string figures;
  if (std::getline(m, figures)) {
    std::istringstream f(figures);
    // Four numbers mean the child reached its end. A crash text such as "the app crashed (signal
    // 11)" does not parse, and becomes the failure as a whole.
    if (f >> rep.playsStarted >> rep.gameOvers >> rep.unloads >> rep.virtualMs) {
      // Reads up to a null character instead of a line end, so a failure of several lines stays
      // whole.
      std::getline(m, rep.failure, '\0');
      return rep;
    }
  }
  rep.failure = r.text;
  return rep;
}

// Looks for a shorter list that still fails, keeping the inputs in order. The list passed in is
// taken to fail and is not tested itself.
std::vector<Action> ddmin(std::vector<Action> actions,
                          const std::function<bool(const std::vector<Action>&)>& fails) {
  std::size_t n = 2;
  while (actions.size() >= 2) {
    // Rounded up so that n chunks cover the list: 10 actions in 4 parts give chunks of 3, 3, 3 and
    // 1.
    const std::size_t chunk = (actions.size() + n - 1) / n;
    bool reduced = false;
    // A chunk alone, then everything but a chunk.
    for (int pass = 0; pass < 2 && !reduced; ++pass) {
      for (std::size_t start = 0; start < actions.size() && !reduced; start += chunk) {
        const std::size_t end = std::min(actions.size(), start + chunk);
        std::vector<Action> candidate;
        if (pass == 0) {
          candidate.assign(actions.begin() + long(start), actions.begin() + long(end));
        } else {
          candidate.assign(actions.begin(), actions.begin() + long(start));
          candidate.insert(candidate.end(), actions.begin() + long(end), actions.end());
        }
        if (candidate.empty() || candidate.size() == actions.size()) continue;
        if (fails(candidate)) {
          actions = std::move(candidate);
          // A chunk that fails alone is split in two afresh. After a chunk is cut out, n - 1 keeps
          // the remaining chunks about the same size.
          n = pass == 0 ? 2 : std::max<std::size_t>(n - 1, 2);
          reduced = true;
        }
      }
    }
    if (!reduced) {
      // The chunks were single actions by now, and no one of them could be left out.
      if (n >= actions.size()) break;
      // Finer chunks for the next round: 10 actions go from 2 to 4, 8 and then 10 parts.
      n = std::min(actions.size(), n * 2);
    }
  }
  return actions;
}

std::vector<Action> shrink(const GameProfile& game, std::vector<Action> actions, bool finishAfter,
                           const std::string& failure, int replays) {
  const std::string kind = failureKind(failure);
  return ddmin(std::move(actions), [&](const std::vector<Action>& list) {
    // Once the replays are spent, every candidate counts as passing, so ddmin ends with the
    // shortest list found so far.
    if (replays-- <= 0) return false;
    auto f = replayIsolated(game, list, finishAfter);
    // A candidate that fails in another way is turned down, or the list could drift to a different
    // failure.
    return f && failureKind(*f) == kind;
  });
}

}  // namespace lw::monkey
