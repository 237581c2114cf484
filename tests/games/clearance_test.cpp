// No control that stands over a play scene covers anything a player must press there: every
// scene of every game of the catalog and of the engine's fixture, each puzzle clip also at its end
// frame (where its reward is offered), and the zoom windows.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "engine/play_controls.h"
#include "harness/harness.h"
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
