/*
 * Compares the app after an input with what was remembered from the check before, and returns one
 * sentence on what is wrong. A check goes from the shell to what an unloaded module left behind,
 * then to the game's flags, its bar of items and its input lock. The remembered values live in the
 * checker, so it has to run after every input: a value that rises and falls back between two
 * checks goes unseen. A module is known by its scope id, and a change of that id starts both the
 * search for leftovers and the watch over a new game.
 */
#include "checker.h"

#include <dlfcn.h>

#include <cmath>
#include <functional>

#include "engine/game_timeline.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"

namespace lw::monkey {

namespace {

using lw::engine::GameTimeline;
using lw::engine::VarStore;

constexpr double kSlotPitch = 100;
constexpr double kFirstSlot = 100;
// The flight's tween ends 1 ms before it is filed; a lock held this long with nothing moving is
// one that nothing will release.
constexpr double kIdleLockGraceMs = 1000;

// Visits an object before its children, depth first. fn should only look: the child lists are
// being looped over while it runs.
void walk(lw::DisplayObject* o, const std::function<void(lw::DisplayObject*)>& fn) {
  fn(o);
  if (auto* c = lw::asContainer(o))
    for (auto& k : c->children()) walk(k.get(), fn);
}

bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Joins the names from the outermost parent down with dots, as in "scene.box.key"; unnamed objects
// are skipped.
std::string path(const lw::DisplayObject* o) {
  std::string p;
  for (; o; o = o->parent()) {
    if (o->name().empty()) continue;
    p = p.empty() ? o->name() : o->name() + "." + p;
  }
  return p;
}

}  // namespace

// The first values come from the app as it stands, so a checker put on an app already running does
// not report its past. If an item is listed twice, the last flag counts. The app is held by
// reference and must outlive the checker.
Checker::Checker(App& app, std::vector<Removal> removals) : app_(app) {
  for (auto& r : removals) removals_[r.item] = r.flag;
  held_ = app_.pauseOverlay().held();
  timeCount_ = shell::Data::timeCount;
}

// The first fault ends the check. The unload check must come before the game check, because it
// notices a new module and marks it for checkFlags() to start afresh.
std::optional<std::string> Checker::check() {
  if (auto f = checkShell()) return f;
  if (auto f = checkUnload()) return f;
  return checkGame();
}

// A changed count is a fault only if the app was held at the last check as well as now. Going from
// 12 to 13 while the hold began in between is right, since the second may have passed before the
// hold.
std::optional<std::string> Checker::checkShell() {
  const bool held = app_.pauseOverlay().held();
  const int count = shell::Data::timeCount;
  std::optional<std::string> fault;
  if (count < timeCount_) {
    fault = "the shell's count of seconds went back from " + std::to_string(timeCount_) + " to " +
            std::to_string(count);
  } else if (held_ && held && count != timeCount_) {
    fault = "seconds were counted while the app was held";
  }
  // Stored before a fault is returned, so the next check compares with this state and does not
  // report the same step again.
  held_ = held;
  timeCount_ = count;
  if (fault) return fault;

  // On the intro and the selection screen no slot holds a module.
  if (app_.slotShown() == 0) {
    for (int n = 1; n <= shell::GameSelector::kSlots; ++n)
      if (app_.selector().slot(n))
        return "slot " + std::to_string(n) + " still holds a loader on the selection screen";
  }
  return std::nullopt;
}

std::optional<std::string> Checker::checkUnload() {
  auto& rt = app_.rt();
  auto* l = app_.loader();
  const bool loaded = l && l->state() == lw::ModuleLoader::State::Loaded;
  // Scope 0 stands for no module; a loader that is still loading counts as none.
  const lw::ScopeId now = loaded ? l->moduleScope() : 0;

  // The code of a module unloaded earlier is closed once time has moved on.
  if (!unloadedPath_.empty() && rt.now() > unloadedAt_) {
    // If the same file has been loaded again, its code is rightly in memory, so nothing can be
    // told about the earlier unload and the question is dropped.
    const bool sameAgain = loaded && lw::ModuleLoader::resolve(l->fileName()) == unloadedPath_;
    if (!sameAgain) {
      // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in memory.
      // That handle adds a reference, so it must be closed, or the check itself would keep the
      // code loaded.
      if (void* h = ::dlopen(unloadedPath_.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        ::dlclose(h);
        return "the code of " + unloadedPath_ + " is still loaded after home";
      }
    }
    unloadedPath_.clear();
  }

  if (scope_ != 0 && scope_ != now) {
    const lw::ScopeId s = scope_;
    // Cleared before the search, so leftovers of this scope are reported once and not again at
    // each later check.
    scope_ = 0;
    ++unloadsChecked_;
    std::string left;
    auto note = [&](int n, const char* what) {
      if (n > 0) left += (left.empty() ? "" : ", ") + std::to_string(n) + " " + what;
    };
    note(rt.liveObjects(s), "display objects");
    note(rt.pendingCallbacks(s), "timers, delays or tweens");
    note(rt.listenersOf(s), "listeners");
    note(int(rt.audio().playingCount(s)), "sounds playing");
    if (!left.empty()) return "after the module was unloaded, " + left + " of it are left";
    // modulePath_ still names the old module here; the block below overwrites it if another module
    // has already taken its place.
    unloadedPath_ = modulePath_;
    unloadedAt_ = rt.now();
  }
  if (now != 0 && now != scope_) {
    // A fresh module: a fresh store, watched from its start values.
    scope_ = now;
    modulePath_ = lw::ModuleLoader::resolve(l->fileName());
    newModule_ = true;
  }
  return std::nullopt;
}

std::optional<std::string> Checker::checkGame() {
  GameTimeline* g = app_.game();
  if (!g) {
    inPlay_ = false;
    return std::nullopt;
  }
  auto& rt = app_.rt();
  // The flag store reports a name it does not hold in the log: a game that composes a wrong
  // name has lost a flag.
  const auto& log = rt.logLines();
  // A log shorter than the part already read has been emptied, so reading starts again from its
  // top.
  if (logSeen_ > log.size()) logSeen_ = 0;
  for (; logSeen_ < log.size(); ++logSeen_)
    if (log[logSeen_].rfind("flag store:", 0) == 0) return "the game " + log[logSeen_];

  // Flags go first: on a new module checkFlags() also clears the bar names and the lock time that
  // the next two checks use.
  if (auto f = checkFlags(*g)) return f;
  if (auto f = checkItems(*g)) return f;
  return checkInputLock(*g);
}

std::optional<std::string> Checker::checkFlags(GameTimeline& g) {
  const VarStore& var = g.Var;
  const int frame = g.currentFrame();
  // Values remembered from another module would make the new one's start values look like steps
  // back.
  if (newModule_) {
    newModule_ = false;
    flags_.clear();
    counters_.clear();
    seenInBar_.clear();
    cubvar_ = false;
    inPlay_ = false;
    overSeen_ = false;
    idleLockSince_ = -1;
    caps_.clear();
    for (const auto& rule : g.config().hand.useRules) {
      if (rule.form != lw::engine::RuleForm::CountedPiece || rule.counter.empty()) continue;
      // A rule gives its piece count directly or, when that is 0, by the number of names it lists.
      // Rules sharing a counter keep the largest: 4 names in one and a count of 6 in another give
      // a cap of 6.
      const int pieces = rule.items.count > 0 ? rule.items.count : int(rule.items.names.size());
      caps_[rule.counter] = std::max(caps_[rule.counter], pieces);
    }
  }
  // Values are compared only when this check and the last one both saw frame 3 or later. A play
  // that starts again by way of an earlier frame may therefore reset its flags and counters.
  const bool watching = frame >= 3;
  if (watching && !inPlay_) ++playsStarted_;
  if (!watching) overSeen_ = false;
  // The game-over frame can last through many checks; overSeen_ counts it once per play.
  if (frame == g.config().goverFrame && !overSeen_) {
    overSeen_ = true;
    ++gameOvers_;
  }

  // The loop runs on after a fault so that the remembered values of all names stay current; a
  // fault found under a later name does not replace the first.
  std::optional<std::string> fault;
  for (const std::string& name : var.names()) {
    const auto type = var.typeOf(name);
    if (type == VarStore::Type::Boolean) {
      if (name == "Pause") continue;
      const bool v = var.flag(name);
      // Unlike the other flags, cubvar is compared on all frames and may be set before the play:
      // once true, it has to outlast a restart, until a new module loads.
      if (name == "cubvar") {
        if (cubvar_ && !v && !fault) fault = "cubvar went back to false while the module is loaded";
        cubvar_ = v;
        continue;
      }
      bool& before = flags_[name];
      if (!fault) {
        if (watching && inPlay_ && before && !v) fault = name + " went back from true to false";
        if (!watching && v) fault = name + " is set before the play has started";
      }
      before = v;
    } else if (type == VarStore::Type::Number) {
      if (name == "gameScore") continue;
      const double v = var.number(name);
      double& before = counters_[name];
      if (!fault) {
        if (watching && inPlay_ && v < before)
          fault = name + " went back from " + std::to_string(int(before)) + " to " +
                  std::to_string(int(v));
        if (auto it = caps_.find(name); it != caps_.end() && v > it->second)
          fault = name + " is " + std::to_string(int(v)) + ", past its board's " +
                  std::to_string(it->second) + " pieces";
        if (!watching && v != 0) fault = name + " is not 0 before the play has started";
      }
      before = v;
    }
  }
  inPlay_ = watching;
  return fault;
}

std::optional<std::string> Checker::checkItems(GameTimeline& g) {
  const int frame = g.currentFrame();
  if (frame < 3 || frame == g.config().goverFrame || g.gameEnd) return std::nullopt;
  if (!g.barClip || !g.barStrip) return std::nullopt;
  const VarStore& var = g.Var;
  auto& rt = app_.rt();
  auto* strip = g.barStrip.get();
  auto* bar = g.barClip.get();
  const auto& arr = g.barItems;
  // Index 0 is a fixed empty entry, so the items run from 1 and their number is the size less one.
  if (arr.empty() || arr[0]) return "invArr lost its empty entry at index 0";

  std::set<const lw::DisplayObject*> inArr;
  std::set<std::string> namesInArr;
  for (std::size_t k = 1; k < arr.size(); ++k) {
    const auto& it = arr[k];
    if (!it) return "invArr[" + std::to_string(k) + "] is empty";
    if (!inArr.insert(it.get()).second) return it->name() + " stands twice in invArr";
    if (!namesInArr.insert(it->name()).second) return "two items named " + it->name() + " in invArr";
  }
  // Items in flight: in the bar clip, not yet filed. The bar's own parts are its arrows and
  // plain pictures; every item is a clip (the board of a game, which has no Taken flag, too).
  std::set<std::string> flying;
  for (const auto& c : bar->children()) {
    if (c.get() == strip || inArr.count(c.get()) || c->name() == "Lbtn" || c->name() == "Rbtn")
      continue;
    if (var.has(c->name() + "Taken") || seenInBar_.count(c->name()) ||
        dynamic_cast<const lw::Clip*>(c.get()))
      flying.insert(c->name());
  }
  const int n = int(arr.size()) - 1;
  // An item in flight already takes up a slot, so the filed ones must have moved over for it.
  const int slots = n + int(flying.size());
  for (int k = 1; k <= n; ++k) {
    const auto& it = arr[std::size_t(k)];
    const std::string& name = it->name();
    seenInBar_.insert(name);
    if (it->parent() != strip && !(it->parent() == bar && it == g.heldItem))
      return name + " is in invArr but neither in the strip nor held by a drag (it is at " +
             path(it.get()) + ")";
    if (var.has(name + "Taken") && !var.flag(name + "Taken"))
      return name + " is in the bar but " + name + "Taken is not set";
    if (var.has(name + "Hitted") && var.flag(name + "Hitted"))
      return name + " is still in the bar after it was used (" + name + "Hitted is set)";
    // The newest item stands leftmost. With 3 items filed and 1 in flight there are 4 slots: item
    // 1 belongs at 400, item 3 at 200, and 100 is kept free for the one arriving.
    const double slotX = kFirstSlot + double(slots - k) * kSlotPitch;
    if (std::abs(it->get("vx") - slotX) > 0.01) {
      std::string inBar;
      for (const auto& c : bar->children()) inBar += " " + c->name();
      return name + " is filed at slot x " + std::to_string(it->get("vx")) + ", not " +
             std::to_string(slotX) + " (index " + std::to_string(k) + " of " + std::to_string(n) +
             " in invArr, " + std::to_string(flying.size()) + " in flight; the bar holds" + inBar +
             ")";
    }
    // vx is the slot an item is filed at, x where it is drawn. The two may differ while a tween
    // slides it along, so x is checked only at rest, and only in the strip, as a dragged item
    // follows the pointer.
    if (it->parent() == strip && !rt.isTweening(it.get()) && std::abs(it->x() - slotX) > 0.5)
      return name + " stands at x " + std::to_string(it->x()) + " in the strip, not at its slot " +
             std::to_string(slotX);
  }
  for (const auto& c : strip->children())
    if (c->hasListener(lw::EventType::Press, "press_fun") && !inArr.count(c.get()))
      return c->name() + " is in the strip but not in invArr";

  // Every taken item is in exactly one place.
  for (const std::string& name : var.names()) {
    if (!endsWith(name, "Taken") || var.typeOf(name) != VarStore::Type::Boolean) continue;
    if (!var.flag(name)) continue;
    // The five letters of "Taken" come off: "keyTaken" gives "key", whose use is then looked up as
    // "keyHitted".
    const std::string item = name.substr(0, name.size() - 5);
    const int present = int(namesInArr.count(item)) + int(flying.count(item));
    const bool used = var.has(item + "Hitted") && var.flag(item + "Hitted");
    auto rm = removals_.find(item);
    const bool removed = rm != removals_.end() && var.has(rm->second) && var.flag(rm->second);
    if (present > 1) return item + " is both in the bar and in flight";
    if (present == 0 && !used && !removed)
      return item + " was taken but is nowhere: not in the bar, not used, not removed by a rule";
  }
  // A taken item is picked up once: no copy of it in the scene still offers itself.
  std::optional<std::string> fault;
  // Copies directly in the strip or the bar are the item itself, filed or in flight, and are
  // passed over.
  walk(&g, [&](lw::DisplayObject* o) {
    if (fault || o->parent() == strip || o->parent() == bar) return;
    if (!o->hasListener(lw::EventType::Press, "taken_fun")) return;
    const std::string taken = o->name() + "Taken";
    if (var.has(taken) && var.flag(taken) && o->shown())
      fault = o->name() + " is taken but a copy of it still offers itself at " + path(o);
  });
  return fault;
}

std::optional<std::string> Checker::checkInputLock(GameTimeline& g) {
  auto& rt = app_.rt();
  if (!g.inputLocked()) {
    idleLockSince_ = -1;
    return std::nullopt;
  }
  bool animating = false;
  walk(&g, [&](lw::DisplayObject* o) {
    if (animating) return;
    if (rt.isTweening(o)) animating = true;
    // The game's root clip and clips named effect_mc do not count as animation, so their playing
    // cannot excuse a lock.
    if (auto* c = dynamic_cast<lw::Clip*>(o); c && c != &g && c->isPlaying() && c->name() != "effect_mc")
      animating = true;
  });
  if (animating) {
    idleLockSince_ = -1;
    return std::nullopt;
  }
  // The first idle check only notes the time, so one long wait cannot fail by itself. Noted at
  // 5000, the lock passes up to 6000 and fails after that, unless an unlock or an animation seen
  // in between clears the time.
  if (idleLockSince_ < 0) {
    idleLockSince_ = rt.now();
    return std::nullopt;
  }
  if (rt.now() - idleLockSince_ > kIdleLockGraceMs)
    return "the game's input has stayed locked for " + std::to_string(int(rt.now() - idleLockSince_)) +
           " ms with no flight, tween or animation running (scene " + g.currentLabel() + ")";
  return std::nullopt;
}

}  // namespace lw::monkey
