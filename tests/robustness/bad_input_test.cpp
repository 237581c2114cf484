// Input that a phone or a desktop can produce and a script would not: pointer events far off the
// stage, a release with no press, a press as the frame changes, focus lost in a drag or a pick-up
// flight, an ad break in the middle of a drag, and module files that are missing, cut short or
// of another version. Each gets a sensible outcome, and the checks find nothing lost.
#include <algorithm>
#include <functional>

#include "engine/game_timeline.h"
#include "robustness.h"
#include "shell/data.h"
#include "shell/game_selector.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

namespace lw::monkey::test {
namespace {

using lw::engine::GameTimeline;

// The real shell with the engine's fixture game as Game1, watched by the checks.
class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture = gameNamed("fixture");
    ASSERT_NE(fixture, nullptr);
    LW_REQUIRE_BUILT(*fixture);
    start(fixture->moduleDir);
  }
  void start(const std::string& moduleDir) {
    player.reset();
    checks.reset();
    app.reset();
    app = std::make_unique<App>(moduleDir);
    checks = std::make_unique<Checker>(*app, fixture->removals);
    app->setObserver([this](const Action&) {
      if (auto f = checks->check(); f && fault.empty()) fault = *f;
    });
    player = std::make_unique<Player>(*app, *fixture);
  }
  void TearDown() override {
    if (app) app->setObserver(nullptr);
    EXPECT_EQ(fault, "");
  }
  GameTimeline& game() { return *app->game(); }
  lw::DisplayObject& inGame(std::string_view path) {
    auto* o = player->find(path);
    if (!o) throw std::runtime_error("no " + std::string(path));
    return *o;
  }
  void toSelection() {
    app->clickOn(app->h().get("nextbtn", &app->selector()));
    app->wait(20);
    ASSERT_EQ(app->selector().currentFrame(), shell::GameSelector::kSelectionFrame);
  }
  // Into a play, with rect1 picked up and filed.
  void withItemInBar() {
    ASSERT_TRUE(player->enterPlay());
    ASSERT_TRUE(player->act(pickUp("p5", "rect1")));
    ASSERT_TRUE(player->settle());
    ASSERT_EQ(game().barItems.size(), 2u);
  }
  lw::DisplayObject& item() { return *game().barItems.at(1); }
  bool inSlot(const lw::DisplayObject& it) {
    return it.parent() == game().barStrip.get() && it.x() == it.get("vx") && !game().dragging &&
           !game().heldItem;
  }
  void releaseHold() {
    ASSERT_TRUE(app->pauseOverlay().held());
    auto& back = app->h().get("back_btn", &app->pauseOverlay());
    ASSERT_TRUE(app->clickOn(back)) << "back_btn cannot be reached; wait clip at frame "
                                    << app->waitClip().currentFrame();
    ASSERT_FALSE(app->pauseOverlay().held());
  }

  const GameProfile* fixture = nullptr;
  std::unique_ptr<App> app;
  std::unique_ptr<Checker> checks;
  std::unique_ptr<Player> player;
  std::string fault;
};

TEST_F(BadInput, PointerEventsFarOffTheStageAndReleasesWithNoPressDoNothing) {
  toSelection();
  // A release on b1 with no press before it is no click.
  auto b1 = app->pointOn(app->h().get("b1", &app->selector())).value();
  app->release(b1);
  app->wait(50);
  EXPECT_EQ(app->slotShown(), 0);
  withItemInBar();
  const std::string before = player->scene();
  const std::size_t sounds = app->h().sounds().size();
  for (lw::Point p : {lw::Point{-1e6, 1e6}, lw::Point{1e9, -1e9}, lw::Point{-1, -1},
                      lw::Point{800, 480}, lw::Point{-0.0, 1e300}}) {
    app->press(p);
    app->apply(Action::move(p.x / 2, p.y * 3));
    app->release(p);
    app->release(p);  // a second release, with no press
    app->wait(16);
  }
  EXPECT_EQ(player->scene(), before);
  EXPECT_TRUE(inSlot(item()));
  // Presses anywhere show the tap effect and play nothing but it.
  const auto played = app->h().played(sounds);
  EXPECT_TRUE(played.empty()) << played.front();
  // And the play goes on as before.
  ASSERT_TRUE(player->act(visit("p6", "clueseen1")));
  EXPECT_TRUE(game().Var.flag("clueseen1"));
}

TEST_F(BadInput, APressBeforeAScreenIsWiredIsIgnoredAndTheNextOneWorks) {
  toSelection();
  app->clickOn(app->h().get("b1", &app->selector()));
  // The module shows on the next frame; its title wires its buttons 1 ms after that.
  for (int i = 0; i < 400 && !app->game(); ++i) app->wait(0.25);
  ASSERT_NE(app->game(), nullptr);
  ASSERT_EQ(game().currentFrame(), 1);
  auto at = app->pointOn(inGame("playbtn"));
  ASSERT_TRUE(at);
  app->click(*at);
  EXPECT_EQ(game().currentFrame(), 1);
  app->wait(2);
  app->click(*at);
  EXPECT_GE(game().currentFrame(), 3);
  ASSERT_TRUE(player->enterPlay());
  EXPECT_EQ(player->scene(), "p1");
}

TEST_F(BadInput, APressAtTheMomentTheSceneChangesLandsOnTheNewScene) {
  ASSERT_TRUE(player->enterPlay());
  auto at = app->pointOn(inGame("hit1")).value();
  app->press(at);
  EXPECT_EQ(player->scene(), "p5");
  // The finger is still down as p5 is built; lifting it and pressing again at once reaches p5.
  app->release(at);
  auto* rect = player->find("rect1");
  ASSERT_NE(rect, nullptr);
  app->clickOn(*rect);
  app->wait(600);
  EXPECT_TRUE(game().Var.flag("rect1Taken"));
  EXPECT_EQ(game().barItems.size(), 2u);
}

TEST_F(BadInput, FocusLostInTheMiddleOfADragPutsTheItemBackAndHolds) {
  withItemInBar();
  app->pressOn(item());
  app->apply(Action::move(400, 200));
  ASSERT_TRUE(game().dragging);
  app->apply(Action::deactivate());
  EXPECT_TRUE(inSlot(item()));
  EXPECT_TRUE(app->pauseOverlay().held());
  app->apply(Action::activate());
  app->apply(Action::move(300, 300));
  app->release({300, 300});
  EXPECT_TRUE(inSlot(item()));
  releaseHold();
  // The item can be dragged again; a drop on nothing sends it back with "dropfail".
  const std::size_t from = app->h().sounds().size();
  ASSERT_TRUE(app->dragTo(item(), {400, 150}));
  EXPECT_TRUE(inSlot(item()));
  const auto played = app->h().played(from);
  EXPECT_NE(std::find(played.begin(), played.end(), "dropfail"), played.end());
}

TEST_F(BadInput, FocusLostDuringAPickUpFlightStillFilesTheItem) {
  ASSERT_TRUE(player->enterPlay());
  ASSERT_TRUE(player->goTo("p5"));
  app->pressOn(inGame("rect1"));
  app->wait(200);
  ASSERT_TRUE(game().inputLocked());
  app->apply(Action::deactivate());
  app->wait(400);
  ASSERT_EQ(game().barItems.size(), 2u);
  EXPECT_TRUE(inSlot(item()));
  EXPECT_EQ(item().alpha(), 1);
  EXPECT_FALSE(game().inputLocked());
  releaseHold();
}

TEST_F(BadInput, AnAdBreakInTheMiddleOfADragEndsWithTheItemBackInItsSlot) {
  withItemInBar();
  // Up to the 39th counted second, then hold an item as the 40th comes.
  while (shell::Data::timeCount < 39) {
    app->wait(1000);
    player->settle();
  }
  app->pressOn(item());
  app->apply(Action::move(420, 220));
  ASSERT_TRUE(game().dragging);
  app->wait(1000);
  EXPECT_TRUE(app->waitClip().breakRunning());
  app->wait(2000);
  EXPECT_TRUE(app->pauseOverlay().held());
  app->release({420, 220});
  EXPECT_TRUE(inSlot(item()));
  // The interstitial shown at frame 42 is closed, then the hold released.
  auto* ad = app->h().find("test_interstitial.close", &app->h().stage().overlay());
  ASSERT_NE(ad, nullptr);
  ASSERT_TRUE(app->clickOn(*ad));
  releaseHold();
  EXPECT_TRUE(app->dragTo(item(), {420, 220}));
  EXPECT_TRUE(inSlot(item()));
}

TEST_F(BadInput, BrokenModuleFilesLeaveTheGameAreaEmptyAndHomeStillWorks) {
  start(lw::test::Harness::binDir() + "/robustness-test-modules");
  toSelection();
  struct Case {
    int slot;
    const char* logged;
  };
  for (const Case c : {Case{1, "module could not be loaded"}, Case{2, "module has version"},
                       Case{3, "module not found"}}) {
    SCOPED_TRACE(c.slot);
    const std::size_t lines = app->h().log().size();
    app->clickOn(app->h().get("b" + std::to_string(c.slot), &app->selector()));
    app->wait(100);
    ASSERT_EQ(app->slotShown(), c.slot);
    auto* l = app->loader();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->state(), lw::ModuleLoader::State::Empty);
    EXPECT_EQ(l->content(), nullptr);
    const auto& log = app->h().log();
    EXPECT_TRUE(std::any_of(log.begin() + long(lines), log.end(), [&](const std::string& s) {
      return s.find(c.logged) != std::string::npos;
    })) << "no log line '" << c.logged << "'";
    app->clickOn(app->h().get("home", &app->selector()));
    EXPECT_EQ(app->slotShown(), 0);
  }
  // The shell goes on: its schedule still counts.
  const int before = shell::Data::timeCount;
  app->wait(3000);
  EXPECT_EQ(shell::Data::timeCount, before + 3);
}

}  // namespace
}  // namespace lw::monkey::test
