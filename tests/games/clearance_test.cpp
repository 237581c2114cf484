// No control that stands over a play scene covers anything a player must press there: every
// scene of every game of the catalog and of the engine's fixture, each puzzle clip also at its end
// frame (where its reward is offered), and the zoom windows.
//
// Things in motion are held to what a player meets at that moment:
// - The engine's panels (the menu panel, the walkthrough window) are sampled at every frame of
//   their slides in and out. A panel is what the player asked to see: no part of it that is drawn
//   may lie under the banner band or under home, which stand above it, at any frame. It slides
//   over the clock, the menu button and the arrows, which are below it, and hides nothing there.
// - Every clip of more than one frame in a scene (opening animations, rewards, dials) is stepped
//   through all its frames. At each frame, what can be pressed then, and every item it shows,
//   is held to the rule of a scene at rest: a player may reach for it at any frame. What merely
//   moves may pass behind the clock, home, the menu button and the arrows, which are small and
//   which a player looks past; but nothing the animation draws may move into the banner band,
//   which hides it whole for as long as it is there. A drawn part that stands in the band at the
//   clip's first frame too is the scene's art at rest, not motion, and is not counted.
// What the games' art does against these rules is listed per game below, as found; a listed
// finding that no longer shows fails the check too, so the list only shrinks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "engine/menu_panel.h"
#include "engine/play_controls.h"
#include "engine/walkthrough_window.h"
#include "harness/harness.h"
#include "platform/stage.h"
#include "shell/game_catalog.h"

namespace {

using lw::engine::GameTimeline;
using lw::engine::SceneDef;
using lw::engine::SceneKind;
namespace controls = lw::engine::controls;

struct GameFile {
  std::string name;
  std::string folder;  // under bin/; empty: the real modules
  std::string module;
};

// Every game of the catalog, and the engine's fixture game.
std::vector<GameFile> games() {
  std::vector<GameFile> out;
  for (const auto& g : shell::gameCatalog())
    out.push_back({g.folder, "", "Game" + std::to_string(g.slot)});
  out.push_back({"fixture", "engine-test-modules", "Game1"});
  return out;
}

void PrintTo(const GameFile& g, std::ostream* os) {
  *os << g.name;
}

class Clearance : public ::testing::TestWithParam<GameFile> {
 protected:
  Clearance() : h(options()) {
    game = dynamic_cast<GameTimeline*>(h.loadModule(GetParam().module).content());
  }

  static lw::test::HarnessOptions options() {
    lw::test::HarnessOptions o;
    if (!GetParam().folder.empty())
      o.moduleDir = lw::test::Harness::binDir() + "/" + GetParam().folder;
    return o;
  }

  // What the scene's own table put on the root: everything but the play clips and the zoom
  // windows' close button, which the engine places on their frames.
  std::vector<const lw::DisplayObject*> sceneObjects() const {
    std::vector<const lw::DisplayObject*> out;
    for (const auto& c : game->children())
      if (!playClips.count(c) && c->name() != "closebtn") out.push_back(c.get());
    return out;
  }

  // Every clip of more than one frame among the scene's objects, by its dotted path.
  std::vector<std::string> multiFrameClips() const {
    std::vector<std::string> out;
    std::function<void(const lw::DisplayObject&, const std::string&)> walk =
        [&](const lw::DisplayObject& o, const std::string& path) {
          if (auto* clip = dynamic_cast<const lw::Clip*>(&o); clip && clip->totalFrames() > 1)
            out.push_back(path);
          if (auto* c = lw::asContainer(&o))
            for (const auto& child : c->children()) walk(*child, path + "." + child->name());
        };
    for (const auto* o : sceneObjects()) walk(*o, o->name());
    return out;
  }

  std::string report(const SceneDef& s, const std::string& when) const {
    const auto& arrows = game->config().roomArrows;
    const lw::engine::RoomArrows a =
        s.kind == SceneKind::Room ? arrows[std::size_t(s.number - 1)] : lw::engine::RoomArrows{};
    std::ostringstream out;
    for (const auto& o : controls::overlaps(sceneObjects(), controls::over(s.kind, a), items))
      out << "  p" << s.number << when << ": " << o.object << " (" << o.box.x << ", " << o.box.y
          << ", " << o.box.w << " x " << o.box.h << ") meets the " << o.control << "\n";
    return out.str();
  }

  void enter(int scene) { game->stopAt("p" + std::to_string(scene)); }

  lw::test::Harness h;
  GameTimeline* game = nullptr;
  // Held, not only remembered: an object of the init frame that is gone could leave its address
  // to a hotspot of a scene.
  std::set<std::shared_ptr<lw::DisplayObject>> playClips;
  std::vector<std::string> items;  // every item of the game: the names of its Taken flags
};

TEST_P(Clearance, NoControlCoversAnythingToPressInAnyScene) {
  ASSERT_NE(game, nullptr);
  game->stopAt("init");
  for (const auto& c : game->children()) playClips.insert(c);
  const std::string taken = "Taken";
  for (const std::string& f : game->config().var.booleans())
    if (f.size() > taken.size() && f.ends_with(taken)) items.push_back(f.substr(0, f.size() - 5));
  ASSERT_FALSE(items.empty());
  ASSERT_NE(game->find("invMc"), nullptr) << "the play clips stand on the init frame";

  std::string overlaps;
  int scenes = 0, ends = 0;
  for (const SceneDef& s : game->config().scenes) {
    enter(s.number);
    ++scenes;
    overlaps += report(s, "");
    // Each puzzle clip at its last frame, entered afresh: the reward it offers there, the
    // opened box, the dials as they stand.
    for (const std::string& path : multiFrameClips()) {
      enter(s.number);
      auto* clip = dynamic_cast<lw::Clip*>(game->find(path));
      if (!clip) continue;
      clip->stopAt(clip->totalFrames());
      ++ends;
      overlaps +=
          report(s, " with " + path + " at its frame " + std::to_string(clip->totalFrames()));
    }
  }
  EXPECT_EQ(overlaps, "") << "pressable objects under the controls:\n" << overlaps;
  EXPECT_EQ(scenes, int(game->config().scenes.size()));
  EXPECT_GT(ends, 0) << "no puzzle clip was seen at its end frame";
}

// The box of what is drawn of `o`: its box on the stage, cut to the masks of it and its
// ancestors.
lw::Rect drawnBox(const lw::DisplayObject& o) {
  lw::Rect box = o.stageBounds();
  for (const lw::DisplayObject* p = &o; p && !box.empty; p = p->parent())
    if (const auto& m = p->mask()) box = box.intersected(m->stageBounds());
  return box;
}

TEST_P(Clearance, NoPanelPassesUnderTheBannerOrHomeWhileItSlides) {
  ASSERT_NE(game, nullptr);
  h.advance(2);
  h.press("playbtn");
  h.advance(2);
  ASSERT_EQ(game->currentFrameLabel(), "p1");
  std::string under;
  int samples = 0;
  // Every frame of a slide of `ms`, from what `start` does.
  auto slide = [&](const char* what, const std::function<void()>& start, double ms) {
    start();
    for (double t = 0; t <= ms + 40; t += 1000.0 / 30) {
      for (const char* panel : {"walkBg", "walk"}) {
        auto* o = game->find(panel);
        if (!o || !o->shown()) continue;
        const lw::Rect box = drawnBox(*o);
        ++samples;
        for (const auto& [control, c] :
             {std::pair{"banner band", lw::stage::kBannerBand}, {"home", lw::stage::kHomeButton}})
          if (box.overlaps(c))
            under += std::string("  ") + panel + " " + what + " at " + std::to_string(int(t)) +
                     " ms: its drawn box reaches y " + std::to_string(box.y) + ", under the " +
                     control + "\n";
      }
      h.advance(1000.0 / 30);
    }
  };
  slide("dropping", [&] { h.click("walkthrough"); }, 1000);
  ASSERT_DOUBLE_EQ(game->find("walkBg")->y(), lw::engine::MenuPanel::kShownY);
  slide("going up", [&] { h.click("walkBg.closeBtn"); }, 500);
  ASSERT_DOUBLE_EQ(game->find("walkBg")->y(), lw::engine::MenuPanel::kHiddenY);
  slide("dropping", [&] { h.click("walkthrough"); }, 1000);
  slide("giving way to the walkthrough", [&] { h.click("walkBg.textBtn"); }, 1000);
  ASSERT_DOUBLE_EQ(game->find("walk")->x(), lw::engine::WalkthroughWindow::kShownX);
  slide("going out", [&] { h.click("walk.closeBtn"); }, 500);
  EXPECT_EQ(under, "") << "panels under the banner or home while they slide:\n" << under;
  EXPECT_GT(samples, 100);
}

// What the games' art does in motion against the rules above, as the check found it; the game's
// developers take each one. A line is "p<N> <clip>: what", as the check's message gives it.
const std::map<std::string, std::vector<std::string>> kKnownInMotion = {};

TEST_P(Clearance, NothingInMotionHidesWhatAPlayerMustSeeOrPress) {
  ASSERT_NE(game, nullptr);
  game->stopAt("init");
  for (const auto& c : game->children()) playClips.insert(c);
  const std::string taken = "Taken";
  for (const std::string& f : game->config().var.booleans())
    if (f.size() > taken.size() && f.ends_with(taken)) items.push_back(f.substr(0, f.size() - 5));

  // Each finding by scene, clip and what it meets; the parts and the first frame it shows at.
  struct Finding {
    int frame = 0;
    std::set<std::string> parts;
  };
  std::map<std::string, Finding> found;
  auto note = [&](const std::string& key, const std::string& part, int frame) {
    Finding& f = found[key];
    if (!f.frame) f.frame = frame;
    f.parts.insert(part);
  };
  int frames = 0;
  for (const SceneDef& s : game->config().scenes) {
    enter(s.number);
    const std::string scene = "p" + std::to_string(s.number);
    const auto& arrows = game->config().roomArrows;
    const lw::engine::RoomArrows a =
        s.kind == SceneKind::Room ? arrows[std::size_t(s.number - 1)] : lw::engine::RoomArrows{};
    for (const std::string& path : multiFrameClips()) {
      enter(s.number);
      auto* first = dynamic_cast<lw::Clip*>(game->find(path));
      if (!first) continue;
      // What the clip draws in the band at its first frame is the scene's art at rest.
      std::map<std::string, lw::Rect> atRest;
      std::function<void(const lw::DisplayObject&, const std::string&,
                         std::map<std::string, lw::Rect>&)>
          drawn = [&](const lw::DisplayObject& o, const std::string& at,
                      std::map<std::string, lw::Rect>& out) {
            if (!o.visible() || o.alpha() <= 0) return;
            if (auto* c = lw::asContainer(&o)) {
              for (const auto& k : c->children()) drawn(*k, at + "." + k->name(), out);
            } else {
              const lw::Rect b = drawnBox(o);
              // A backdrop across the whole stage stands behind the band, not in it.
              if (b.overlaps(lw::stage::kBannerBand) && b.w < lw::stage::kWidth) out[at] = b;
            }
          };
      drawn(*first, path, atRest);
      const int total = first->totalFrames();
      for (int f = 2; f <= total; ++f) {
        auto* clip = dynamic_cast<lw::Clip*>(game->find(path));
        // A frame's action may have left the scene or taken the clip away: its play ends there.
        if (!clip || game->currentFrameLabel() != scene) break;
        clip->stopAt(f);
        if (game->currentFrameLabel() != scene) break;
        auto* now = game->find(path);
        if (!now) break;
        ++frames;
        for (const auto& o : controls::overlaps({now}, controls::over(s.kind, a), items))
          note(scene + " " + path + ": offered under the " + o.control, o.object, f);
        std::map<std::string, lw::Rect> inBand;
        drawn(*now, path, inBand);
        for (const auto& [part, box] : inBand) {
          auto rest = atRest.find(part);
          if (rest == atRest.end() || !(rest->second == box))
            note(scene + " " + path + ": drawn moving into the banner band", part, f);
        }
      }
    }
  }
  std::set<std::string> known;
  if (auto k = kKnownInMotion.find(GetParam().name); k != kKnownInMotion.end())
    known.insert(k->second.begin(), k->second.end());
  std::string unlisted, gone;
  for (const auto& [key, f] : found) {
    if (known.count(key)) continue;
    unlisted += "  \"" + key + "\",  // from frame " + std::to_string(f.frame) + ":";
    for (const std::string& p : f.parts) unlisted += " " + p;
    unlisted += "\n";
  }
  for (const std::string& key : known)
    if (!found.count(key)) gone += "  " + key + "\n";
  EXPECT_EQ(unlisted, "") << "in motion, under the controls or the band:\n" << unlisted;
  EXPECT_EQ(gone, "") << "listed, and no longer found (take them off the list):\n" << gone;
  EXPECT_GT(frames, 0) << "no clip was stepped through its frames";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Clearance, ::testing::ValuesIn(games()),
                         [](const auto& info) { return info.param.name; });

// The check itself, on a small stage of its own: what it must find and what it must pass over.
struct Case {
  const char* what;
  lw::Rect box;
  bool listens;
  bool visible;
  SceneKind kind;
  const char* expected;  // the control it meets, or "" for none
  bool isItem = false;   // named after one of the game's items
};

class ClearanceCheck : public ::testing::TestWithParam<Case> {};

TEST_P(ClearanceCheck, FindsWhatAControlCovers) {
  const Case& c = GetParam();
  lw::test::Harness h;
  auto root = std::make_shared<lw::Container>("root");
  auto holder = std::make_shared<lw::Container>("holder");
  holder->setPosition(10, 0);  // boxes are read through every ancestor
  auto thing = std::make_shared<lw::Shape>("thing", lw::Shape::Kind::Rect, c.box, 0xffffff);
  if (c.listens) thing->on(lw::EventType::Press, "press", [](const lw::Event&) {});
  thing->setVisible(c.visible);
  holder->addChild(thing);
  root->addChild(holder);
  h.stage().addChild(root);

  const std::vector<std::string> items = {"ring1"};
  if (c.isItem) thing->setName("ring1");
  const auto found =
      controls::overlaps({holder.get()}, controls::over(c.kind, {true, true}), items);
  if (*c.expected == 0) {
    EXPECT_TRUE(found.empty()) << found.front().control;
  } else {
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].control, c.expected);
    EXPECT_EQ(found[0].object, c.isItem ? "holder.ring1" : "holder.thing");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearanceCheck,
    ::testing::Values(
        Case{"one pixel into the banner band", lw::Rect::of(300, 39, 50, 50), true, true,
             SceneKind::CloseUp, "banner band"},
        Case{"touching the band's edge only", lw::Rect::of(300, 40, 50, 50), true, true,
             SceneKind::CloseUp, ""},
        Case{"under home, moved there by its parent", lw::Rect::of(120, 60, 20, 20), true, true,
             SceneKind::CloseUp, "home"},
        Case{"under the left arrow of a room", lw::Rect::of(0, 200, 40, 40), true, true,
             SceneKind::Room, "left arrow"},
        Case{"where a close-up shows no arrow", lw::Rect::of(0, 200, 40, 40), true, true,
             SceneKind::CloseUp, ""},
        Case{"under a zoom window's close button", lw::Rect::of(700, 120, 40, 40), true, true,
             SceneKind::Zoom, "close button"},
        Case{"in the bar", lw::Rect::of(300, 400, 60, 60), true, true, SceneKind::Room, "bar"},
        Case{"a picture that takes no press", lw::Rect::of(300, 0, 50, 50), false, true,
             SceneKind::Room, ""},
        Case{"a hidden object", lw::Rect::of(300, 0, 50, 50), true, false, SceneKind::Room, ""},
        Case{"an item shown at a puzzle's end, before it listens", lw::Rect::of(300, 20, 50, 50),
             false, true, SceneKind::CloseUp, "banner band", true},
        Case{"past the stage's right edge", lw::Rect::of(760, 300, 50, 50), true, true,
             SceneKind::CloseUp, "stage's edge"}),
    [](const auto& info) {
      std::string n;
      for (const char* p = info.param.what; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

}  // namespace
