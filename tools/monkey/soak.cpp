/*
 * Runs one app for hours of its own clock and checks it after every input, mixing random rounds
 * with staged moves around ad breaks and one very long play. Session::run() sets the order; a
 * check that fails throws Failed out of whatever input was being made, and run() turns that into
 * the report. SessionChecks follows the shell's count of seconds and compares it with the breaks
 * and ad requests seen, and one instance serves both the staged moves and the random rounds, so
 * the count is followed without a gap. Heap readings are taken on the selector, to compare the
 * same state each hour.
 */
#include "soak.h"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app.h"
#include "checker.h"
#include "engine/game_timeline.h"
#include "monkey.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's allocator keeps the heap apart from malloc's own books; its runtime answers.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define LW_SANITIZER_HEAP 1
#endif

namespace lw::monkey {

namespace {

constexpr double kHourMs = 3600.0 * 1000;

// A type of its own lets run() report a failed check in its own words and mark other exceptions as
// having escaped.
struct Failed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Breaks fall on 40, 300, 600 and so on, preloads on 100, 200, 400, 500: a multiple of 300 is a
// break and not a preload.
bool breakSecond(int s) { return s == 40 || s % 300 == 0; }
bool preloadSecond(int s) { return s % 100 == 0 && s % 300 != 0; }

// Minutes are not carried into hours: 65 gives "01:05" and 6005 gives "100:05".
std::string clockText(std::int64_t count) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", (long long)(count / 60), (long long)(count % 60));
  return buf;
}

class Session {
 public:
  Session(const GameProfile& game, const SoakOptions& o)
      : game_(game), o_(o), app_(game.moduleDir), checks_(app_), checker_(std::make_unique<Checker>(app_, game.removals)) {}

  SoakReport run() {
    try {
      watch();
      visitEveryGame();
      int round = 0;
      double nextHour = kHourMs;
      // The time is looked at between rounds only, so a session may run past its hours. Rounds 1,
      // 5, 9 are followed by the unload case, rounds 3, 7, 11 by the load case, and round 2 by the
      // long play.
      while (app_.rt().now() < o_.hours * kHourMs) {
        ++round;
        randomRound(round);
        if (round % 4 == 1) unloadWhileABreakIsDue();
        if (round % 4 == 3) loadWhileABreakIsDue();
        if (round == 2) longPlay();
        // At most one reading per round: if a round passes two hour marks, the second is taken
        // after the next round.
        if (app_.rt().now() >= nextHour) {
          measureHeap();
          nextHour += kHourMs;
        }
      }
    } catch (const Failed& f) {
      rep_.ok = false;
      rep_.failure = f.what();
    } catch (const std::exception& e) {
      rep_.ok = false;
      rep_.failure = std::string("an exception escaped: ") + e.what();
    }
    app_.setObserver(nullptr);
    rep_.virtualMs = app_.rt().now();
    rep_.countedSeconds = shell::Data::timeCount;
    rep_.breaks = checks_.breaks();
    rep_.preloads = checks_.preloads();
    rep_.playsStarted += checker_->playsStarted();
    rep_.gameOvers += checker_->gameOvers();
    rep_.unloads += checker_->unloadsChecked();
    return rep_;
  }

 private:
  // The checks after every input of the session's own moves.
  void watch() {
    // The lambda reaches checker_ through this, so it follows when randomRound() replaces the
    // checker.
    app_.setObserver([this](const Action&) {
      ++rep_.inputs;
      if (auto f = checker_->check()) throw Failed(*f);
      if (auto f = checks_.check()) throw Failed(*f);
    });
  }

  void randomRound(int round) {
    RunOptions o;
    // Gives each round its own repeatable seed: session seed 7 and round 12 make 7012. Seeds of
    // neighbouring sessions stay apart for the first 999 rounds.
    o.seed = o_.seed * 1000 + std::uint64_t(round);
    o.events = o_.roundInputs;
    o.guided = 0.25;
    o.finishAfter = false;
    o.keepActions = false;
    // Without this the seconds counted during the round would be judged in one go afterwards, and
    // a break in the middle would look as if it had not held the app.
    o.alsoCheck = [this] { return checks_.check(); };
    const RunReport r = runOn(app_, game_, o);
    rep_.inputs += r.inputs;
    rep_.playsStarted += r.playsStarted;
    rep_.gameOvers += r.gameOvers;
    rep_.unloads += r.unloads;
    // The session's own checker watches from here on, from the state the round left.
    checker_ = std::make_unique<Checker>(app_, game_.removals);
    watch();
    if (!r.ok) throw Failed("random round " + std::to_string(round) + " (seed " +
                            std::to_string(o.seed) + "): " + r.failure);
    // The test's own records of sounds played would grow all session long.
    app_.rt().audio().clearRecords();
  }

  // Each game's sounds are made once in a run and kept for the next visit (a cache of one
  // library per game); the random rounds visit the other games now and then, so every game is
  // visited first and the hours compare like with like.
  void visitEveryGame() {
    for (int slot = 1; slot <= 3; ++slot) {
      goHome();
      auto& sel = app_.selector();
      if (sel.currentFrame() == 1)
        if (auto* next = app_.h().find("nextbtn", &sel)) app_.clickOn(*next), app_.wait(50);
      if (auto* b = app_.h().find("b" + std::to_string(slot), &sel); b && app_.clickOn(*b))
        app_.wait(2000);
    }
    goHome();
  }

  void settle(Player& p) {
    if (!p.settle()) throw Failed("the app would not come to rest");
  }

  // Settles first because an ad, a break or the pause overlay could cover the home button, and
  // again at the end because a break may have begun meanwhile. Slot 0 means that the selector is
  // already showing.
  void goHome() {
    Player p(app_, game_);
    settle(p);
    if (app_.slotShown() == 0) return;
    auto* home = app_.h().find("home", &app_.selector());
    if (!home || !app_.clickOn(*home)) throw Failed("home cannot be pressed");
    app_.wait(100);
    settle(p);
  }

  // The next break second at least `ahead` seconds away.
  static int nextBreak(int ahead) {
    // At count 36 with ahead 3 the search starts at 39 and finds 40; at count 38 it starts at 41
    // and finds 300.
    int s = shell::Data::timeCount + ahead;
    while (!breakSecond(s)) ++s;
    return s;
  }

  // Waits in steps of 10 ms until the count reaches `second - 1`, then to msBefore before the
  // next tick.
  void toJustBefore(int second, double msBefore) {
    Player p(app_, game_);
    settle(p);
    // Long waits stop two seconds short: from 250 towards 300 they are 20, 20 and 8 seconds.
    // Another break can come on the way, as when the count is 38 and the target 300; it holds the
    // app and must be settled, or the count would not get on.
    while (shell::Data::timeCount < second - 2) {
      const int left = second - 2 - shell::Data::timeCount;
      app_.wait(std::min(left, 20) * 1000.0);
      if (app_.pauseOverlay().held() || app_.waitClip().breakRunning()) settle(p);
    }
    while (shell::Data::timeCount < second - 1) app_.wait(10);
    if (shell::Data::timeCount != second - 1 || app_.pauseOverlay().held())
      throw Failed("could not come to the second before " + std::to_string(second));
    // The last tick was up to 10 ms ago, as the loop above steps by 10. For msBefore 30 this waits
    // 960 ms and leaves 30 to 40 ms to the tick.
    app_.wait(1000 - 10 - msBefore);
  }

  void unloadWhileABreakIsDue() {
    Player p(app_, game_);
    if (!p.enterPlay()) throw Failed("could not get into a play");
    const int due = nextBreak(3);
    toJustBefore(due, 30);
    auto* home = app_.h().find("home", &app_.selector());
    if (!home || !app_.clickOn(*home)) throw Failed("home cannot be pressed before a break");
    // Long enough for the tick to fall after home was clicked, so the break begins while the game
    // is being left. The 3000 ms below outlast the break's animation, after which the overlay must
    // hold the app.
    app_.wait(60);
    if (shell::Data::timeCount != due || !app_.waitClip().breakRunning())
      throw Failed("the break of second " + std::to_string(due) + " did not begin after home");
    app_.wait(3000);
    if (!app_.pauseOverlay().held()) throw Failed("the break after home did not hold the app");
    settle(p);
    // And back into the game.
    if (!p.enterPlay()) throw Failed("could not get back into a play after the break");
  }

  void loadWhileABreakIsDue() {
    goHome();
    auto& sel = app_.selector();
    if (sel.currentFrame() == 1) {
      if (auto* next = app_.h().find("nextbtn", &sel)) app_.clickOn(*next);
      app_.wait(50);
    }
    const int due = nextBreak(3);
    // Only 5 to 15 ms are left here, so that the tick comes right after the click that starts the
    // load.
    toJustBefore(due, 5);
    auto* b = app_.h().find("b" + std::to_string(game_.slot), &sel);
    if (!b || !app_.clickOn(*b)) throw Failed("the game's button cannot be pressed");
    app_.wait(100);
    if (shell::Data::timeCount != due || !app_.waitClip().breakRunning())
      throw Failed("the break of second " + std::to_string(due) + " did not begin as the game loaded");
    app_.wait(3000);
    if (!app_.pauseOverlay().held()) throw Failed("the break while loading did not hold the app");
    Player p(app_, game_);
    settle(p);
    if (!app_.game()) throw Failed("the game loaded during a break did not show");
    if (!p.enterPlay()) throw Failed("the game loaded during a break cannot be played");
  }

  // One play left running past a hundred minutes on its clock, then finished.
  void longPlay() {
    goHome();
    Player p(app_, game_);
    if (!p.enterPlay()) throw Failed("could not start the long play");
    while (true) {
      auto* g = app_.game();
      if (!g) throw Failed("the long play's game went away");
      // 6005 seconds is 100:05, just past the last time that fits two digits of minutes. The game
      // is fetched anew each turn, and settling after each wait releases the breaks met on the
      // way.
      if (g->timeCount >= 6005) break;
      app_.wait(15000);
      Player again(app_, game_);
      settle(again);
    }
    auto* g = app_.game();
    auto* t = dynamic_cast<lw::TextField*>(app_.h().find("time_txt", g));
    rep_.longClock = t ? t->text() : "";
    // "100:05" has six characters, where a clock wrapped at two digits of minutes would have five.
    // A missing text field gives an empty string and fails here too.
    if (rep_.longClock.size() != 6) throw Failed("the clock past 99:59 shows " + rep_.longClock);
    Player fin(app_, game_);
    fin.budget = 20000;
    std::string why;
    if (game_.finishes && !fin.finish(&why)) throw Failed("the long play cannot be finished: " + why);
  }

  // The wait on the selector gives the game just left time to go before its memory is counted.
  void measureHeap() {
    goHome();
    app_.wait(2000);
    rep_.heapAtHour.push_back(heapInUse());
  }

  const GameProfile& game_;
  SoakOptions o_;
  // Must stay declared before checks_ and checker_: members are built in this order, and both take
  // app_ in their constructors.
  App app_;
  SessionChecks checks_;
  std::unique_ptr<Checker> checker_;
  SoakReport rep_;
};

}  // namespace

// Starts from the present count and the ad calls already made, so nothing from before is judged.
SessionChecks::SessionChecks(App& app)
    : app_(app), count_(shell::Data::timeCount), adSeen_(app.h().adCalls().size()) {}

std::optional<std::string> SessionChecks::check() {
  const int now = shell::Data::timeCount;
  const auto& calls = app_.h().adCalls();
  int requests = 0;
  for (; adSeen_ < calls.size(); ++adSeen_)
    requests += calls[adSeen_].rfind("requestInterstitial", 0) == 0;
  int expected = 0;
  // Goes through each second since the last call, as one long wait can pass several: from 98 to
  // 101 it visits 99, 100 and 101 and expects one request, for 100. A break at 300 is accepted up
  // to a count of 302 and fails at 303.
  for (int s = count_ + 1; s <= now; ++s) {
    if (breakSecond(s)) {
      // The break's animation runs a second and a half before it holds the app, so a second
      // or two may still be counted after the one that began it; no more.
      if (!app_.waitClip().breakRunning() && !app_.pauseOverlay().held())
        return "no ad break began at counted second " + std::to_string(s);
      if (now - s > 2)
        return "the ad break of second " + std::to_string(s) + " did not hold the app (at " +
               std::to_string(now) + ")";
      ++breaks_;
    } else if (preloadSecond(s)) {
      ++expected;
      ++preloads_;
    }
  }
  count_ = now;
  // Both sides cover the same stretch, so a request made too early or too late fails as well as a
  // missing one.
  if (requests != expected)
    return "second " + std::to_string(now) + ": " + std::to_string(requests) +
           " interstitial requests where " + std::to_string(expected) + " were due";

  // The clock shows the play's count, minutes uncapped.
  if (auto* g = app_.game(); g && g->timeCount > 0) {
    if (auto* t = dynamic_cast<lw::TextField*>(app_.h().find("time_txt", g))) {
      const std::string want = clockText(g->timeCount);
      if (t->text() != want)
        return "the clock shows " + t->text() + " at " + std::to_string(g->timeCount) +
               " seconds of play, not " + want;
    }
  }
  return std::nullopt;
}

long heapInUse() {
#ifdef LW_SANITIZER_HEAP
  return long(__sanitizer_get_current_allocated_bytes());
#else
  // Counts the bytes handed out by malloc, not what the heap has taken from the system, so freed
  // blocks that it keeps do not look like growth.
  return long(mallinfo2().uordblks);
#endif
}

SoakReport soak(const GameProfile& game, const SoakOptions& options) {
  Session s(game, options);
  return s.run();
}

}  // namespace lw::monkey
