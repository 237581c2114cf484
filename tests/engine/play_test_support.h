#pragma once

// A play of the fixture game under way, with the steps the bar, hand and puzzle tests share:
// jump to a scene, pick an item up from the shelf, find bar items and puzzle clips, drag.

#include <string>
#include <string_view>

#include "engine_test_support.h"
#include "fixture/game.h"

namespace lw::engine::test {

class PlayTest : public EngineTest {
 protected:
  explicit PlayTest(const std::string& module = "Game1") : EngineTest(module) {}

  void SetUp() override {
    startPlay();
    settle();  // the bar and the stage listeners are wired 1 ms after init
  }

  // Jumps to a scene of the play content, as a hotspot would.
  void enter(int scene) {
    game().stopAt("p" + std::to_string(scene));
    ASSERT_EQ(game().currentLabel(), "p" + std::to_string(scene));
  }
  // A child of the root standing in the current scene.
  lw::DisplayObject& inScene(std::string_view path) const {
    auto* o = game().find(path);
    if (!o) throw std::runtime_error("nothing named " + std::string(path) + " in the scene");
    return *o;
  }
  lw::Clip& clip(std::string_view path) const {
    auto* c = dynamic_cast<lw::Clip*>(&inScene(path));
    if (!c) throw std::runtime_error(std::string(path) + " is not a clip");
    return *c;
  }
  // An item filed in the bar's strip.
  lw::DisplayObject& inBar(std::string_view item) const {
    return h.get("invMc.mc." + std::string(item));
  }
  bool isInBar(std::string_view item) const {
    auto* strip = game().barStrip.get();
    return strip && strip->childByName(item);
  }
  lw::Clip& strip() const { return *game().barStrip; }
  int itemCount() const { return int(game().barItems.size()) - 1; }

  // Takes an item from the shelf and waits until it is filed.
  void take(std::string_view item) {
    if (game().currentLabel() != "p" + std::to_string(fixture::kShelf)) enter(fixture::kShelf);
    h.click(inScene(item));
    h.advance(501);
    ASSERT_TRUE(isInBar(item)) << item;
  }
  void takeAll(std::initializer_list<std::string_view> items) {
    for (auto i : items) take(i);
  }
  // Drags a bar item onto a clip of the scene and lets go there.
  void dropOn(std::string_view item, std::string_view target) {
    h.drag(inBar(item), inScene(target));
  }

  bool flag(std::string_view name) const { return game().Var.flag(name); }
  double number(std::string_view name) const { return game().Var.number(name); }
  void setFlag(std::string_view name) { game().Var.flag(name) = true; }
  bool locked() const { return game().inputLocked(); }
  // The item offers itself for pick-up (not yet taken).
  bool offered(const lw::DisplayObject& o) const {
    return o.visible() && o.hasListener(lw::EventType::Press, "taken_fun");
  }
};

}  // namespace lw::engine::test
