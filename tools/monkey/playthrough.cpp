/*
 * Plays a loaded game to its game-over screen by acting out a table of steps with presses, drags
 * and waits. finish() takes the rows in order, asks stepDone() whether each one already holds and,
 * if not, hands it to act(), which walks to the scene and works the row's object. Walking is
 * goTo(), which alternates settle(), to clear whatever covers the scene, with stepTowards(), which
 * picks one move from the graph that movesFrom() reads out of the game's configuration. The turns
 * of settle() and the scrolling in barItem() are charged to spent_, and once that passes budget
 * the walk gives up. An input may unload the game, so the game pointer is fetched again after
 * inputs and tested for null.
 */
#include "playthrough.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "engine/game_timeline.h"
#include "engine/puzzles.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

namespace lw::monkey {

namespace {

using lw::engine::GameTimeline;

std::string sceneLabel(int n) { return "p" + std::to_string(n); }

// Gives 0 for a label that is not 'p' followed by digits, so 0 stands for "no numbered scene":
// "p12" gives 1 * 10 + 2 = 12, while "p" and "p1a" give 0.
int sceneNumber(std::string_view label) {
  if (label.size() < 2 || label[0] != 'p') return 0;
  int n = 0;
  for (char c : label.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Every move between scenes that the game's tables allow, from one scene: the object to click
// and the scene it leads to.
struct Move {
  std::string object;
  std::string to;
};

// Scenes 1 to 3 have arrows and hotspots; a scene with another number has just a back button, and
// only if one of the three tables lists it. The list is empty otherwise, which makes such a scene
// a dead end for the search in stepTowards().
std::vector<Move> movesFrom(const GameTimeline& g, const std::string& label) {
  const auto& cfg = g.config();
  std::vector<Move> out;
  const int n = sceneNumber(label);
  if (n >= 1 && n <= 3) {
    const auto& arrows = cfg.roomArrows[std::size_t(n - 1)];
    if (arrows.left && n > 1) out.push_back({"left_btn", sceneLabel(n - 1)});
    if (arrows.right && n < 3) out.push_back({"right_btn", sceneLabel(n + 1)});
    int first = 0;
    for (const auto& s : cfg.scenes)
      if (s.number == n) first = s.firstHotspot;
    // Hotspot names count on from the scene's firstHotspot in table order: with firstHotspot 5 and
    // the table {7, 9}, hit5 leads to p7 and hit6 to p9.
    const auto& table = cfg.backTables[std::size_t(n - 1)];
    for (std::size_t j = 0; j < table.size(); ++j)
      out.push_back({"hit" + std::to_string(first + int(j)), sceneLabel(table[j])});
    return out;
  }
  // The same tables read backwards: a scene found in table k is left by back_btn to scene k + 1.
  // The search stops at the first table that lists it.
  for (int k = 0; k < 3; ++k)
    for (int entry : cfg.backTables[std::size_t(k)])
      if (entry == n) {
        out.push_back({"back_btn", sceneLabel(k + 1)});
        return out;
      }
  return out;
}

bool isZoom(const GameTimeline& g, const std::string& label) {
  for (const auto& s : g.config().scenes)
    if (sceneLabel(s.number) == label) return s.kind == lw::engine::SceneKind::Zoom;
  return false;
}

// A scene is busy while something in its tree is tweening, a clip in it is playing or the game has
// locked input. The playing of the root timeline and of clips named effect_mc is not counted, so
// it cannot keep settle() waiting, but a tween on them still is.
bool busy(App& app, const GameTimeline& g) {
  bool busy = false;
  std::function<void(const lw::DisplayObject*)> walk = [&](const lw::DisplayObject* o) {
    if (busy) return;
    if (app.rt().isTweening(o)) busy = true;
    if (auto* c = dynamic_cast<const lw::Clip*>(o); c && c != &g && c->isPlaying() &&
                                                     c->name() != "effect_mc")
      busy = true;
    if (auto* c = lw::asContainer(o))
      for (auto& k : c->children()) walk(k.get());
  };
  walk(&g);
  return busy || g.inputLocked();
}

}  // namespace

Player::Player(App& app, const GameProfile& profile) : app_(app), profile_(profile) {}

// Charges first and compares afterwards: with a budget of 40 the fortieth charge passes and the
// forty-first fails, as does each later one until spent_ is set back.
bool Player::spend(int n) {
  spent_ += n;
  return spent_ <= budget;
}

std::string Player::scene() const {
  auto* g = game();
  return g ? g->currentFrameLabel() : std::string{};
}

bool Player::onGameOver() const {
  auto* g = game();
  return g && g->currentFrame() == g->config().goverFrame;
}

lw::DisplayObject* Player::find(std::string_view path) const {
  auto* g = game();
  return g ? app_.h().find(path, g) : nullptr;
}

// Removes one obstacle per turn and then looks again from the top, because clearing one may
// uncover another. The order goes from the outside in: what covers the whole app first, then the
// game's own pause, selection and windows. With no game loaded it reports rest, so a caller that
// needs a game must test for one.
bool Player::settle() {
  for (int i = 0; i < 600; ++i) {
    if (!spend()) return false;
    auto& pause = app_.pauseOverlay();
    // An interstitial shows over everything until its close control is clicked.
    if (auto* ad = app_.h().find("test_interstitial.close", &app_.h().stage().overlay())) {
      if (!app_.clickOn(*ad)) return false;
      continue;
    }
    // A break is waited out, not clicked away; when it goes on to hold the app, the next test
    // finds the overlay and clicks its way back.
    if (app_.waitClip().breakRunning()) {
      app_.wait(100);
      continue;
    }
    if (pause.held()) {
      auto* back = app_.h().find("back_btn", &pause);
      if (!back || !app_.clickOn(*back)) return false;
      continue;
    }
    auto* g = game();
    if (!g) return true;
    if (busy(app_, *g)) {
      app_.wait(100);
      continue;
    }
    if (g->Var.Pause()) {
      auto* btn = find("pauseMc.btn");
      if (!btn || !app_.clickOn(*btn)) return false;
      continue;
    }
    // An item chosen by a tap makes the next tap on the scene a use of it: tapping the item
    // again lets it go (or, scrolled out of sight, a tap on the scene does).
    if (g->selectedItem) {
      if (app_.clickOn(*g->selectedItem)) continue;
      if (auto* layer = find("useLayer"); layer && app_.clickOn(*layer)) continue;
    }
    // The walkthrough window and the menu panel cover the scene while they are in.
    if (auto* w = find("walk"); w && w->x() > -400) {
      if (auto* close = find("walk.closeBtn"); close && app_.clickOn(*close)) continue;
    }
    // Position tells whether the panel is in, not visibility: at y = -300 it is left alone, at y =
    // 0 its close button is clicked.
    if (auto* m = find("walkBg"); m && m->y() > -250) {
      if (auto* close = find("walkBg.closeBtn"); close && app_.clickOn(*close)) continue;
    }
    return true;
  }
  return false;
}

// Gets one screen further per turn and reads the app's state afresh each time, so it can start on
// the selector, in another game, during loading or on the title. The game-over screen counts as
// success too, so callers must ask onGameOver() themselves.
bool Player::enterPlay() {
  for (int i = 0; i < 60; ++i) {
    if (!settle()) return false;
    auto& sel = app_.selector();
    const int shown = app_.slotShown();
    if (shown == 0) {
      auto* b = sel.currentFrame() == 1 ? app_.h().find("nextbtn", &sel)
                                        : app_.h().find("b" + std::to_string(profile_.slot), &sel);
      if (!b || !app_.clickOn(*b)) return false;
      app_.wait(50);
      continue;
    }
    // Another game is open: home leads back to the selector, and a later turn picks the right slot
    // from there.
    if (shown != profile_.slot) {
      auto* home = app_.h().find("home", &sel);
      if (!home || !app_.clickOn(*home)) return false;
      continue;
    }
    auto* l = app_.loader();
    if (l && l->state() == lw::ModuleLoader::State::Loading) {
      app_.wait(50);
      continue;
    }
    auto* g = game();
    if (!g) return false;
    const int frame = g->currentFrame();
    if (frame >= 4 && frame != g->config().goverFrame) return true;
    if (frame == g->config().goverFrame) return true;
    // Frames 1 and 2 have a button to press. Frame 3 has none here, so it is passed by waiting 20
    // ms at a time.
    const char* button = frame == 1 ? "playbtn" : frame == 2 ? "nextbtn" : nullptr;
    auto* b = button ? find(button) : nullptr;
    if (b && app_.pressOn(*b)) {
      app_.wait(20);
      continue;
    }
    // Screens wire their buttons a moment after they show.
    app_.wait(20);
  }
  return false;
}

// Makes a single move and leaves the rest to goTo(), which works out the way again from wherever
// the move ended. Zoom scenes stay outside the search: closebtn is the way out of one whatever the
// target, and a bar item is the way in.
bool Player::stepTowards(const std::string& label) {
  auto* g = game();
  if (!g) return false;
  const std::string from = g->currentFrameLabel();
  if (from == label) return true;
  if (isZoom(*g, from)) {
    auto* close = find("closebtn");
    // The comma expression releases the pointer only after a press that landed, and yields true
    // whatever the release returns.
    return close && app_.pressOn(*close) && (app_.release(app_.rt().pointer()), true);
  }
  // A zoom window opens from the bar item that shows it, from wherever the player is.
  if (isZoom(*g, label)) {
    for (const auto& z : g->config().hand.zoomItems) {
      if (z.scene != label) continue;
      for (const auto& name : z.items)
        if (auto* it = barItem(name)) return app_.clickOn(*it);
    }
    return false;
  }
  // Breadth first over the scene graph, for the first move of a shortest way.
  std::map<std::string, std::string> firstMove;
  std::deque<std::string> todo{from};
  std::set<std::string> seen{from};
  while (!todo.empty()) {
    const std::string at = todo.front();
    todo.pop_front();
    for (const Move& m : movesFrom(*g, at)) {
      // A scene already reached is dropped, which keeps its shortest way and stops the search from
      // circling between rooms whose arrows lead to each other.
      if (!seen.insert(m.to).second) continue;
      // Each scene inherits the click that began its way. From p1, right_btn reaches p2; if hit6
      // in p2 leads to p9, the entry for p9 is still right_btn, the object that can be clicked
      // now.
      firstMove[m.to] = at == from ? m.object : firstMove[at];
      if (m.to == label) {
        auto* obj = find(firstMove[m.to]);
        return obj && app_.clickOn(*obj);
      }
      todo.push_back(m.to);
    }
  }
  return false;
}

// Settles before each comparison, so that on success within the loop the scene is at rest and
// uncovered, even if the player was there from the start. Twelve moves are the limit, which ends a
// walk whose clicks do not change the scene.
bool Player::goTo(const std::string& label) {
  for (int i = 0; i < 12; ++i) {
    if (!settle()) return false;
    if (scene() == label) return true;
    if (!stepTowards(label)) return false;
  }
  return scene() == label;
}

lw::DisplayObject* Player::barItem(const std::string& name) {
  auto* g = game();
  if (!g || !g->barStrip) return nullptr;
  lw::DisplayObject* item = nullptr;
  // Entry 0 is passed over and empty entries are skipped. If two items share the name, the last
  // one is taken.
  for (std::size_t k = 1; k < g->barItems.size(); ++k)
    if (g->barItems[k] && g->barItems[k]->name() == name) item = g->barItems[k].get();
  if (!item) return nullptr;
  // Scroll until it shows: older items lie towards Lbtn's side.
  for (const char* arrow : {"invMc.Lbtn", "invMc.Rbtn"}) {
    // Hovering over an arrow scrolls the bar, and moving away to (400, 240) ends the hover. Each
    // arrow gets up to twelve goes at 3 charges, so a full search costs 72. The break gives up on
    // this arrow only; the other still has its turn.
    for (int tries = 0; tries < 12; ++tries) {
      if (app_.pointOn(*item)) return item;
      auto* a = find(arrow);
      auto at = a ? app_.pointOn(*a) : std::nullopt;
      if (!at || !spend(3)) break;
      app_.apply(Action::move(at->x, at->y));
      app_.wait(300);
      app_.apply(Action::move(400, 240));
      app_.wait(300);
    }
  }
  // The last scroll has not been looked at yet, hence one more test.
  return app_.pointOn(*item) ? item : nullptr;
}

// Starts the count at zero, so each call has the whole budget. Success of a row is judged by
// stepDone() and not by what act() returns, since an input can land and still change nothing.
bool Player::finish(std::string* why) {
  spent_ = 0;
  auto fail = [&](const std::string& what) {
    if (why) *why = what + " (scene " + (scene().empty() ? "none" : scene()) + ")";
    return false;
  };
  if (!enterPlay()) return fail("could not get into a play of " + profile_.name);
  // A copy: the rows live in the module, which a step may see unloaded.
  const std::vector<Step> steps = rows();
  for (const Step& step : steps) {
    if (step.kind == lw::engine::StepKind::Solve && !profile_.solve) continue;
    const std::string what = describe(step);
    // The top of each attempt sees what the one before achieved; the fourth is judged after the
    // loop. Game over in the middle of the table counts as finished.
    for (int attempt = 0; attempt < 4; ++attempt) {
      if (onGameOver()) return true;
      auto* g = game();
      if (!g) return fail("the game went away during: " + what);
      if (lw::engine::stepDone(step, *g)) break;
      if (!settle()) return fail("the app would not come to rest before: " + what);
      if (!act(step)) continue;
      settle();
    }
    auto* g = game();
    if (onGameOver()) return true;
    if (!g || !lw::engine::stepDone(step, *g)) {
      // With this environment variable set, a dead end also prints the bar, the true flags, the
      // numbers and the object tree down to three levels below the root. The result stays the
      // same.
      if (std::getenv("LATCHWORK_MONKEY_TRACE")) {
        std::string bar;
        for (std::size_t k = 1; g && k < g->barItems.size(); ++k)
          bar += " " + g->barItems[k]->name();
        std::fprintf(stderr, "stuck at '%s' in %s, bar:%s, locked %d\n", what.c_str(),
                     scene().c_str(), bar.c_str(), g ? int(g->inputLocked()) : -1);
        if (g) {
          for (const auto& n : g->Var.names()) {
            if (g->Var.typeOf(n) == lw::engine::VarStore::Type::Boolean && g->Var.flag(n)) {
              std::fprintf(stderr, " %s", n.c_str());
            } else if (g->Var.typeOf(n) == lw::engine::VarStore::Type::Number) {
              std::fprintf(stderr, " %s=%g", n.c_str(), g->Var.number(n));
            }
          }
        }
        std::function<void(lw::DisplayObject*, int)> dump = [&](lw::DisplayObject* o, int d) {
          auto* c = dynamic_cast<lw::Clip*>(o);
          std::fprintf(stderr, "\n%*s%s%s", d * 2, "", o->name().c_str(),
                       c ? (" @" + std::to_string(c->currentFrame()) + (c->isPlaying() ? " playing" : "")).c_str() : "");
          if (!o->visible()) std::fprintf(stderr, " hidden");
          if (o->hasListeners(lw::EventType::Press)) std::fprintf(stderr, " [press]");
          if (o->hasListener(lw::EventType::Press, "taken_fun")) std::fprintf(stderr, " [taken_fun]");
          if (auto* k = lw::asContainer(o); k && d < 3)
            for (auto& ch : k->children()) dump(ch.get(), d + 1);
        };
        if (g) dump(g, 0);
        std::fprintf(stderr, "\n");
      }
      return fail("dead end: could not " + what);
    }
  }
  // The ending may still have to play after the last row, so it gets up to 100 waits of 100 ms,
  // ten seconds besides what settle() uses.
  for (int i = 0; i < 100 && !onGameOver(); ++i) {
    settle();
    app_.wait(100);
  }
  return onGameOver() ? true : fail("every step is done but the game did not end");
}

bool Player::nudge() {
  auto* g = game();
  if (!g || app_.slotShown() != profile_.slot || g->currentFrame() < 4 || onGameOver()) {
    // Getting into the game runs on an allowance of its own, 40 charges from zero; both numbers
    // are put back so that the caller's count is untouched.
    const int before = spent_;
    spent_ = 0;
    const int keep = budget;
    budget = 40;
    const bool ok = enterPlay();
    budget = keep;
    spent_ = before;
    return ok;
  }
  // Only the first open row is tried. The loop runs over the copy that rows() returns, and nothing
  // reads g after act(), which may have unloaded the game.
  for (const Step& step : rows()) {
    if (step.kind == lw::engine::StepKind::Solve && !profile_.solve) continue;
    if (lw::engine::stepDone(step, *g)) continue;
    // budget has to be restored, or a later finish() on this player would have to manage with 200.
    const int keep = budget;
    spent_ = 0;
    budget = 200;
    const bool ok = act(step);
    budget = keep;
    return ok;
  }
  return false;
}

// --- Acting out a row --------------------------------------------------------------------------

std::vector<Step> Player::rows() const {
  if (!profile_.steps.empty()) return profile_.steps;
  auto* g = game();
  return g ? g->config().steps.rows : std::vector<Step>{};
}

std::string describe(const Step& s) {
  using K = lw::engine::StepKind;
  switch (s.kind) {
    case K::PickUp:
      return "pick up " + s.item + " in " + s.scene;
    case K::Use:
      return "use " + s.item + " on " + s.target + " in " + s.scene;
    case K::Dials:
      return "open " + s.target + " in " + s.scene;
    case K::Visit:
      return "see " + s.scene + " (" + s.flag + ")";
    case K::Reenter:
      return "enter " + s.scene + " again (" + s.flag + ")";
    case K::Press:
      return "click " + s.target + " in " + s.scene + " (" + s.flag + ")";
    case K::Solve:
      return "solve " + s.target + " in " + s.scene;
    case K::End:
      return "see the game end in " + s.scene;
  }
  return {};
}

// True means that an attempt was made, not that the row is now done; finish() checks that
// separately. Apart from Solve, each kind walks to its scene first and fails if it cannot get
// there.
bool Player::act(const Step& s) {
  using K = lw::engine::StepKind;
  Player& p = *this;
  switch (s.kind) {
    case K::PickUp: {
      if (!p.goTo(s.scene)) return false;
      // The copy that offers itself (a hidden picture of the same name may stand in the room).
      lw::DisplayObject* found = nullptr;
      std::function<void(lw::DisplayObject*)> walk = [&](lw::DisplayObject* o) {
        if (found) return;
        if (o->name() == s.item && o->hasListener(lw::EventType::Press, "taken_fun") && o->shown())
          found = o;
        if (auto* c = lw::asContainer(o))
          for (auto& k : c->children()) walk(k.get());
      };
      walk(p.game());
      return found && p.app().pressOn(*found) && (p.app().release(p.app().rt().pointer()), true);
    }
    case K::Use: {
      if (!p.goTo(s.scene)) return false;
      auto* t = p.find(s.target);
      // The item may be scrolled out of sight, and a drag has to start from a spot where it can be
      // grabbed.
      auto* it = p.barItem(s.item);
      if (!t || !it) return false;
      return p.app().dragTo(*it, t->stageBounds().center());
    }
    case K::Dials: {
      if (!p.goTo(s.scene)) return false;
      auto* l = dynamic_cast<lw::engine::DialLock*>(p.find(s.target));
      if (!l) return false;
      const auto& spec = l->spec();
      for (int i = 1; i <= spec.dials; ++i) {
        // Clicks each dial until its frame matches the target: for targets {3, 1}, d1 is clicked
        // until it shows frame 3, then d2 until frame 1. Dial names count from 1 and targets from
        // 0. A lock that has left frame 1 ends the work early, and a dial that never matches is
        // left after 30 clicks.
        for (int turns = 0; turns < 30; ++turns) {
          auto* d = dynamic_cast<lw::Clip*>(l->childByName("d" + std::to_string(i)));
          if (!d || l->currentFrame() != 1) return true;
          if (d->currentFrame() == spec.targets.at(std::size_t(i - 1))) break;
          if (!p.app().clickOn(*d)) return false;
        }
      }
      return true;
    }
    case K::Visit:
      return p.goTo(s.scene);
    case K::Reenter:
      // goTo() does nothing if the player already stands in the scene, so the detour through via
      // is what makes this a new entry.
      return p.goTo(s.via) && p.goTo(s.scene);
    case K::Press: {
      if (!p.goTo(s.scene)) return false;
      auto* b = p.find(s.target);
      return b && p.app().clickOn(*b);
    }
    case K::Solve:
      // The first test matters: calling an empty std::function throws.
      return profile_.solve && profile_.solve(p, s);
    case K::End:
      if (!p.goTo(s.scene)) return false;
      for (int i = 0; i < 30 && !p.onGameOver(); ++i) p.app().wait(100);
      return true;
  }
  return false;
}

}  // namespace lw::monkey
