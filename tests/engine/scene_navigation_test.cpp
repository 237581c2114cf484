/*
 * Plays the fixture games from scene to scene and checks where each step leads, which arrows show
 * there, and what entering a scene does to flags, pictures and the input lock. Most steps go
 * through the harness as presses and clicks at the stage, so hit testing and listeners take part.
 * Where an arrow is hidden or a hotspot is made up, the handler is called directly instead. Jumps
 * with stopAt only set the starting scene. The tests count on a new play standing in p1.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

class SceneNavigation : public EngineTest {
 protected:
  void SetUp() override { startPlay(); }
  struct Arrows {
    bool left, right, back;
    // Lets one expectation compare all three arrows at once.
    friend bool operator==(const Arrows&, const Arrows&) = default;
  };
  Arrows arrows() const {
    return {h.get("left_btn").visible(), h.get("right_btn").visible(), h.get("back_btn").visible()};
  }
  // Names the object as both target and current target, as if it had been pressed itself. The
  // event only points to it, so the object must outlive the handler call.
  Event eventOn(DisplayObject& o) {
    Event e;
    e.target = e.currentTarget = &o;
    return e;
  }
};

TEST_F(SceneNavigation, ArrowsShownPerScene) {
  // The values read left, right, back: the first room has only a way to the right.
  EXPECT_EQ(arrows(), (Arrows{false, true, false}));
  h.click("right_btn");
  ASSERT_EQ(scene(), "p2");
  EXPECT_EQ(arrows(), (Arrows{true, true, false}));
  h.click("right_btn");
  ASSERT_EQ(scene(), "p3");
  EXPECT_EQ(arrows(), (Arrows{true, false, false}));
  // A press without a release is enough for a hotspot; the arrows above needed a full click.
  h.press("hit5");
  ASSERT_EQ(scene(), "p9");
  EXPECT_EQ(arrows(), (Arrows{false, false, true}));
  game().stopAt("p10");
  EXPECT_EQ(arrows(), (Arrows{false, false, false}));
  EXPECT_TRUE(h.get("closebtn").visible());
}

TEST_F(SceneNavigation, EveryHotspotOpensItsCloseUpAndBackReturnsToItsRoom) {
  const struct {
    const char* room;
    const char* hotspot;
    const char* closeUp;
  } cases[] = {{"p1", "hit1", "p5"},
               {"p1", "hit2", "p6"},
               {"p2", "hit3", "p7"},
               {"p2", "hit4", "p8"},
               {"p3", "hit5", "p9"}};
  for (const auto& c : cases) {
    game().stopAt(c.room);
    h.press(c.hotspot);
    EXPECT_EQ(scene(), c.closeUp) << c.hotspot;
    h.click("back_btn");
    EXPECT_EQ(scene(), c.room) << c.closeUp;
  }
  // The number is the one in the hotspot's name, not its place in the table: hit4 comes second in
  // p2 and is still asked for as 4. A number from another room's table gives an empty target.
  EXPECT_EQ(game().hotspotTarget(HotspotHandler::hitfun3, 4), "p8");
  EXPECT_EQ(game().hotspotTarget(HotspotHandler::hitfun, 3), "");
}

TEST_F(SceneNavigation, HotspotsTakePressesAndArrowsTakeClicks) {
  EXPECT_TRUE(h.get("hit1").handCursor());
  h.press("hit1");
  EXPECT_EQ(scene(), "p5");
  game().stopAt("p1");
  const Point right = h.pointOn(h.get("right_btn"));
  // The press alone must leave the scene as it is; only the release on the same arrow completes
  // the click.
  h.press(right);
  EXPECT_EQ(scene(), "p1");
  h.release(right);
  EXPECT_EQ(scene(), "p2");
  // Down on one arrow and up elsewhere is no click.
  h.press(h.pointOn(h.get("right_btn")));
  h.release(Point{400, 300});
  EXPECT_EQ(scene(), "p2");
}

TEST_F(SceneNavigation, ArrowsAndBackDoNothingWhereTheyLeadNowhere) {
  // The arrows tried in these scenes are hidden and cannot be clicked, so their handlers are
  // called directly. The blank event names no target, which leaves the current scene to decide.
  Event e;
  game().goLeft(e);
  game().goBack(e);
  EXPECT_EQ(scene(), "p1");
  game().stopAt("p3");
  game().goRight(e);
  game().goBack(e);
  EXPECT_EQ(scene(), "p3");
  game().stopAt("p9");
  game().goRight(e);
  game().goLeft(e);
  EXPECT_EQ(scene(), "p9");
  game().stopAt("p10");  // a zoom window: listed in no back table
  game().goBack(e);
  EXPECT_EQ(scene(), "p10");
}

TEST_F(SceneNavigation, AHotspotOutsideItsHandlersTableDoesNothing) {
  // hit3 is a real hotspot, but of p2's handler. The others have an unlisted number, no number, or
  // a wrong prefix; hit1a must not be read as hit1, which would open p5.
  for (const char* name : {"hit3", "hit9", "hit", "hitx", "hit1a", "spot1"}) {
    auto o = std::make_shared<lw::Shape>(name, lw::Shape::Kind::Rect, Rect::of(0, 0, 10, 10), 0);
    game().pressHotspot(HotspotHandler::hitfun, eventOn(*o));
    EXPECT_EQ(scene(), "p1") << name;
  }
}

TEST_F(SceneNavigation, RoomPicturesHideOnceTheirItemIsTaken) {
  EXPECT_TRUE(h.get("rect1").visible());
  h.press("hit1");
  // Set while the close-up is open, so the room finds the flag when it is entered again. What
  // becomes of a picture already on show is not tested here.
  game().Var.flag("rect1Taken") = true;
  h.click("back_btn");
  ASSERT_EQ(scene(), "p1");
  EXPECT_FALSE(h.get("rect1").visible());
}

TEST_F(SceneNavigation, ACloseUpSetsItsClueFlagOnEveryEntry) {
  EXPECT_FALSE(game().Var.flag("clueseen1"));
  h.press("hit2");
  EXPECT_TRUE(game().Var.flag("clueseen1"));
  h.click("back_btn");
  EXPECT_TRUE(game().Var.flag("clueseen1"));
  EXPECT_FALSE(game().Var.flag("clueseen2"));
}

TEST_F(SceneNavigation, ScenesAreBuiltAfreshOnEveryEntry) {
  // Kept only to compare addresses. It must not be followed once the scene has changed, as the
  // object may be gone.
  DisplayObject* first = &h.get("hit1");
  h.press("hit1");
  h.click("back_btn");
  EXPECT_NE(&h.get("hit1"), first);
  h.press("hit1");  // the new hotspot listens too
  EXPECT_EQ(scene(), "p5");
}

TEST_F(SceneNavigation, TheLastCallToTheInputLockDecides) {
  int stagePresses = 0;
  h.stage().on(EventType::Press, "probe", [&](const Event&) { ++stagePresses; });
  // Locks are not counted: after two locks a single unlock opens the input, where a counter would
  // still stand at one.
  game().lockInput();
  game().lockInput();
  game().unlockInput();
  EXPECT_FALSE(game().inputLocked());
  h.press("hit1");
  EXPECT_EQ(scene(), "p5");
  h.click("back_btn");

  const Point hit1 = h.pointOn(h.get("hit1"));
  const Point right = h.pointOn(h.get("right_btn"));
  const Point menu = h.pointOn(h.get("walkthrough"));
  // The other way round, an unlock too many is not saved up: a counter would go to minus one, come
  // back to zero with the lock, and leave the input open.
  game().unlockInput();
  game().lockInput();
  EXPECT_TRUE(game().inputLocked());
  stagePresses = 0;
  h.press(hit1);
  h.click(right);
  h.click(menu);
  // Long enough for the menu panel to have come down, had the click on its button got through.
  h.advance(1100);
  EXPECT_EQ(scene(), "p1");
  EXPECT_EQ(h.get("walkBg").y(), -500);
  // The stage still hears every press.
  EXPECT_EQ(stagePresses, 3);
  game().unlockInput();
  h.press(hit1);
  EXPECT_EQ(scene(), "p5");
}

TEST_F(SceneNavigation, InitReleasesTheInputLock) {
  // Entering init leads straight on to p1 and must leave the new play open to input, even when the
  // lock was still on.
  game().lockInput();
  game().stopAt("init");
  EXPECT_EQ(scene(), "p1");
  EXPECT_FALSE(game().inputLocked());
}

// The second fixture: a room reached through a hotspot, and a room without a right arrow.
class SceneNavigationVariant : public EngineTest {
 protected:
  SceneNavigationVariant() : EngineTest("Game2") {}
  void SetUp() override { startPlay(); }
};

TEST_F(SceneNavigationVariant, ARoomReachedThroughAHotspot) {
  h.click("right_btn");
  ASSERT_EQ(scene(), "p2");
  EXPECT_FALSE(h.get("right_btn").visible());
  EXPECT_TRUE(h.get("left_btn").visible());
  // Being invisible is not enough: the arrow must not catch a press at its place either.
  EXPECT_FALSE(h.reachable(h.get("right_btn")));
  h.press("hit4");
  ASSERT_EQ(scene(), "p3");
  // Although a hotspot leads here, p3 counts as a room: it has a left arrow and no back arrow, and
  // its own close-up p9 returns to it rather than to p2.
  EXPECT_FALSE(h.get("back_btn").visible());
  EXPECT_TRUE(h.get("left_btn").visible());
  h.press("hit5");
  EXPECT_EQ(scene(), "p9");
  h.click("back_btn");
  EXPECT_EQ(scene(), "p3");
  h.click("left_btn");
  EXPECT_EQ(scene(), "p2");
}

}  // namespace
}  // namespace lw::engine::test
