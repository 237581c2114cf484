/*
 * Plays a game through the pointer and the virtual clock, reading where the play stands from the
 * root's frame label "p<n>". playSteps chooses the rows of the game's step table, playRow acts one
 * out, walkTo brings the play to the row's scene first, and settle lets the animations end
 * afterwards. Navigation rests on the map of rooms, hotspots and zoom windows taken from the
 * configuration. A missing object throws, while a failed ASSERT returns only from the method it
 * stands in, so callers that go on afterwards check HasFatalFailure.
 */
#include "harness/game_player.h"

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/puzzles.h"

namespace lw::test {

// The first match wins, searching room by room. With firstHotspot {1, 5, 9} and a second room
// listing {12, 14}, scene 14 is found at r = 1, j = 1 and gives {2, 6}: room 2, object "hit6".
// Rooms count from 1, so a 0 in the result can only mean that no hotspot opens the scene.
std::pair<int, int> openerOf(const RoomTable& rooms, const std::array<int, 3>& firstHotspot,
                             int scene) {
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const auto& row = rooms[r];
    for (std::size_t j = 0; j < row.size(); ++j)
      if (row[j] == scene) return {int(r) + 1, firstHotspot[r] + int(j)};
  }
  return {0, 0};
}

// The map's rooms member is a reference to the back tables, so the configuration must outlive the
// map. The zoom boundary is the lowest zoom scene number in whatever order the scenes are listed;
// without a zoom scene it stays at 1 << 20, and lower scene numbers then count as rooms or
// close-ups.
GameMap mapOf(const engine::GameConfig& config) {
  GameMap m{config.backTables, {0, 0, 0}, 1 << 20};
  for (const auto& s : config.scenes) {
    if (s.number >= 1 && s.number <= 3) m.firstHotspot[std::size_t(s.number - 1)] = s.firstHotspot;
    if (s.kind == engine::SceneKind::Zoom && s.number < m.firstZoomScene) m.firstZoomScene = s.number;
  }
  return m;
}

// The module is loaded in this base constructor because GamePlayer's initializer for map_ already
// calls game().config().
GameTest::GameTest(std::string module) : module_(std::move(module)) {
  loader = &h.loadModule(module_);
}

// The content is looked up on each call and not kept, so a later load through the same loader
// cannot leave a stale reference here.
engine::GameTimeline& GameTest::game() const {
  auto* g = dynamic_cast<engine::GameTimeline*>(loader->content());
  if (!g) throw std::runtime_error(module_ + " is not loaded");
  return *g;
}

// Throws where the void methods assert: a gtest ASSERT needs a function returning void, and this
// one returns a reference.
DisplayObject& GamePlayer::inScene(std::string_view path) const {
  auto* o = game().find(path);
  if (!o) throw std::runtime_error("nothing named " + std::string(path) + " in " + scene());
  return *o;
}

Clip& GamePlayer::clip(std::string_view path) const {
  auto* c = dynamic_cast<Clip*>(&inScene(path));
  if (!c) throw std::runtime_error(std::string(path) + " is not a clip");
  return *c;
}

bool GamePlayer::inBar(std::string_view item) const {
  return game().barStrip && game().barStrip->childByName(item);
}

DisplayObject& GamePlayer::barItem(std::string_view item) const {
  if (!inBar(item)) throw std::runtime_error(std::string(item) + " is not in the bar");
  return *game().barStrip->childByName(item);
}

void GamePlayer::play() {
  h.advance(2);
  h.press("playbtn");
  h.advance(2);
  ASSERT_EQ(scene(), "p1");
}

void GamePlayer::playAgain() {
  h.advance(2);
  h.press("playAgain");
  h.advance(2);
  h.press("nextbtn");
  h.advance(2);
  ASSERT_EQ(scene(), "p1");
}

// Works by room number: a close-up is first left by its back arrow, then the arrows are clicked
// until the room matches. From p12 to p14, if room 2 opens 14 with hotspot 6, the player goes
// back, moves to p2 and presses "hit6". The target must be a room or a close-up listed in the back
// tables.
void GamePlayer::go(int target) {
  const int here = std::stoi(scene().substr(1));
  if (here == target) return;
  if (here >= map_.firstZoomScene) throw std::runtime_error("go: close the zoom window first");
  if (here > 3) h.click("back_btn");
  const auto opener = openerOf(map_.rooms, map_.firstHotspot, target);
  const int room = target <= 3 ? target : opener.first;
  while (std::stoi(scene().substr(1)) < room) h.click("right_btn");
  while (std::stoi(scene().substr(1)) > room) h.click("left_btn");
  if (target > 3) h.press(inScene("hit" + std::to_string(opener.second)));
  ASSERT_EQ(scene(), "p" + std::to_string(target));
}

// Checking that the item is absent first makes the last assertion prove that this press brought it
// to the bar.
void GamePlayer::take(std::string_view item) {
  ASSERT_FALSE(inBar(item)) << item;
  h.press(h.get(item, &game()));
  h.advance(600);
  ASSERT_TRUE(inBar(item)) << item;
}

void GamePlayer::takeIn(int where, std::string_view item) {
  go(where);
  take(item);
}

void GamePlayer::drop(std::string_view item, std::string_view target) {
  h.drag(barItem(item), inScene(target).stageBounds().center());
}

void GamePlayer::use(std::string_view item, std::string_view target, double ms) {
  drop(item, target);
  h.advance(ms);
}

// Looks at the tree again every 100 ms and stops at the first quiet look. The limit is rounded up
// to whole steps: with ms = 250 a busy game gets 300 ms, then the closing 600 ms. Reaching the
// limit is not a failure, so callers must check the result themselves.
void GamePlayer::settle(double ms) {
  const auto busy = [&] {
    bool found = false;
    std::function<void(const DisplayObject*)> walk = [&](const DisplayObject* o) {
      if (found) return;
      if (h.rt().isTweening(o)) found = true;
      // The root timeline and clips named "effect_mc" don't count as busy even while they play;
      // otherwise one that kept running would use up the whole wait.
      if (auto* c = dynamic_cast<const Clip*>(o);
          c && c != &game() && c->isPlaying() && c->name() != "effect_mc")
        found = true;
      if (auto* c = lw::asContainer(o))
        for (auto& k : c->children()) walk(k.get());
    };
    walk(&game());
    return found || game().inputLocked();
  };
  for (double waited = 0; waited < ms && busy(); waited += 100) h.advance(100);
  // What a finished animation schedules (a clue set, a game end) comes a moment after it stops.
  h.advance(600);
}

void GamePlayer::walkTo(const std::string& label) {
  const auto& cfg = game().config();
  const auto isZoom = [&](int n) { return n >= map_.firstZoomScene; };
  if (scene() == label) return;
  if (isZoom(std::stoi(scene().substr(1)))) {
    h.press(inScene("closebtn"));
    h.advance(600);
  }
  // Closing the zoom window may already have led to the wanted scene.
  if (scene() == label) return;
  const int target = std::stoi(label.substr(1));
  if (isZoom(target)) {
    // A zoom window opens from a bar item that shows it.
    for (const auto& z : cfg.hand.zoomItems) {
      // Of the items listed for this window, the first one now in the bar is used, so the player
      // must already hold one of them.
      if (z.scene != label) continue;
      for (const auto& name : z.items) {
        if (!inBar(name)) continue;
        h.click(barItem(name));
        settle();
        ASSERT_EQ(scene(), label) << "pressing " << name << " in the bar";
        return;
      }
    }
    FAIL() << "no item in the bar opens " << label;
  }
  // The moves out of a scene: arrows and hotspots in a room, the back arrow in a close-up.
  struct Move {
    std::string object;
    int to;
  };
  // Lists moves as the tables give them, without looking at the stage. An arrow needs both its
  // configuration flag and a neighbouring room, and a scene that no hotspot opens gets no moves,
  // since its opener's room is 0.
  const auto movesFrom = [&](int n) {
    std::vector<Move> out;
    if (n >= 1 && n <= 3) {
      const auto& arrows = cfg.roomArrows[std::size_t(n - 1)];
      if (arrows.left && n > 1) out.push_back({"left_btn", n - 1});
      if (arrows.right && n < 3) out.push_back({"right_btn", n + 1});
      const auto& table = cfg.backTables[std::size_t(n - 1)];
      for (std::size_t j = 0; j < table.size(); ++j)
        out.push_back({"hit" + std::to_string(map_.firstHotspot[std::size_t(n - 1)] + int(j)),
                       table[j]});
    } else if (const int room = openerOf(map_.rooms, map_.firstHotspot, n).first) {
      out.push_back({"back_btn", room});
    }
    return out;
  };
  // Breadth first over the scenes, then the moves of a shortest way, one by one.
  const int from = std::stoi(scene().substr(1));
  // Maps each reached scene to the scene before it and the object that leads on. It also serves as
  // the visited set: emplace refuses a scene already reached, so the first and therefore shortest
  // way to it is kept.
  std::map<int, std::pair<int, std::string>> cameFrom;
  std::deque<int> todo{from};
  cameFrom[from] = {0, ""};
  while (!todo.empty() && !cameFrom.count(target)) {
    const int at = todo.front();
    todo.pop_front();
    for (const Move& m : movesFrom(at))
      if (cameFrom.emplace(m.to, std::make_pair(at, m.object)).second) todo.push_back(m.to);
  }
  ASSERT_TRUE(cameFrom.count(target)) << "no way from " << scene() << " to " << label;
  std::vector<std::string> way;
  // Follows the links back from the target, so the moves come out last first and are played in
  // reverse. From close-up 12 of room 2 to p3, the list is right_btn, back_btn.
  for (int at = target; at != from; at = cameFrom[at].first) way.push_back(cameFrom[at].second);
  for (auto it = way.rbegin(); it != way.rend(); ++it) {
    if (it->rfind("hit", 0) == 0)
      h.press(inScene(*it));
    else
      h.click(inScene(*it));
  }
  ASSERT_EQ(scene(), label);
}

void GamePlayer::playRow(const engine::Step& row) {
  using K = engine::StepKind;
  walkTo(row.scene);
  // A fatal failure in walkTo only ends walkTo, so it has to be checked here. The walk alone may
  // also complete the row, and then there is nothing left to act out.
  if (::testing::Test::HasFatalFailure() || engine::stepDone(row, game())) return;
  switch (row.kind) {
    case K::PickUp: {
      // The copy that offers itself (a hidden picture of the same name may stand in the room).
      const DisplayObject* found = nullptr;
      std::function<void(const DisplayObject*)> walk = [&](const DisplayObject* o) {
        if (found) return;
        if (o->name() == row.item && o->hasListener(EventType::Press, "taken_fun") && o->shown())
          found = o;
        if (auto* c = lw::asContainer(o))
          for (auto& k : c->children()) walk(k.get());
      };
      walk(&game());
      ASSERT_NE(found, nullptr) << row.item << " is not offered in " << scene();
      h.press(*found);
      h.advance(600);
      break;
    }
    case K::Use:
      drop(row.item, row.target);
      break;
    case K::Dials: {
      auto* lock = dynamic_cast<engine::DialLock*>(&inScene(row.target));
      ASSERT_NE(lock, nullptr) << row.target << " is not a dial lock";
      const auto& spec = lock->spec();
      // A lock whose last dials already stand on their marks opens before they are touched; the
      // press that opens it takes its dials off the frame, so each dial is held while pressed.
      for (int i = 1; i <= spec.dials && lock->currentFrame() == 1; ++i) {
        // The shared pointer keeps the dial alive after the lock drops it, so the loop condition
        // can still ask for its frame and whether it is on stage.
        auto d = std::static_pointer_cast<Clip>(
            clip(row.target + ".d" + std::to_string(i)).shared_from_this());
        // Each press is followed by a new look at the dial's frame. Dials are named from d1 but
        // targets count from 0, so d2 is compared with targets[1]. The guard ends the loop after
        // 30 presses if the mark is never met.
        for (int guard = 0; d->currentFrame() != spec.targets.at(std::size_t(i - 1)) &&
                            d->onStage() && guard < 30;
             ++guard)
          h.press(*d);
      }
      break;
    }
    case K::Visit:
      break;
    // Leaves for the row's `via` scene and comes back, so that the scene is entered anew.
    case K::Reenter:
      walkTo(row.via);
      walkTo(row.scene);
      break;
    case K::Press:
      // A clue box may stand inside a clip of the scene: found by name below the root.
      h.click(h.get(row.target, &game()));
      break;
    case K::Solve:
      FAIL() << "the harness plays no side board: " << row.target;
    case K::End:
      break;
  }
  settle();
}

// Rows marked extra are passed over before their flags are read, so they can neither start nor end
// the run. A row already done is not played again, but still ends the run if its flag is `to`.
void GamePlayer::playSteps(std::string_view from, std::string_view to) {
  bool started = from.empty();
  for (const engine::Step& row : steps()) {
    if (row.extra) continue;
    started = started || engine::doneFlagOf(row) == from;
    if (!started) continue;
    if (engine::stepDone(row, game())) {
      if (!to.empty() && engine::doneFlagOf(row) == to) return;
      continue;
    }
    // The comparison is by address, so `row` must stay a reference into the game's own table; a
    // copy would never match. It applies only to runs from the first row, as a later start may
    // pass over rows not yet done.
    if (from.empty()) {
      // What a player asking for the next step is told is the row played now.
      ASSERT_EQ(engine::nextStep(game()), &row) << "before " << row.scene << " " << row.item
                                                << row.target;
    }
    playRow(row);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(engine::stepDone(row, game()))
        << "not done after acting it out: " << int(row.kind) << " " << row.scene << " "
        << row.item << " " << row.target << " " << row.flag << " (now in " << scene() << ")";
    if (!to.empty() && engine::doneFlagOf(row) == to) return;
  }
  if (!started) FAIL() << "no row is done at " << from;
  // Reached with a non-empty `to` only when no row carried that flag, since meeting it returns
  // from inside the loop.
  if (!to.empty()) FAIL() << "no row is done at " << to;
}

}  // namespace lw::test
