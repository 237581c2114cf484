/*
 * Drives the menu panel and the walkthrough window by pointer within a running play and reads
 * their positions at fixed times. The panel rests at y -500 when hidden and 0 when down; the
 * window rests at x -850 and 0. Tweens run on the harness clock, so a test has to advance it
 * before a panel arrives and its buttons can be clicked. The later tests open the window first,
 * then check its scroll limits, dragging, paging and hints.
 */
#include <gtest/gtest.h>

#include "engine/menu_panel.h"
#include "engine/walkthrough_window.h"
#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

class MenuPanelTest : public EngineTest {
 protected:
  void SetUp() override { startPlay(); }
  DisplayObject& panel() { return h.get("walkBg"); }
  DisplayObject& walk() { return h.get("walk"); }
};

// The drop takes 1000 ms and the way back 500 ms. The checks at half time show that the panel
// travels instead of jumping.
TEST_F(MenuPanelTest, DropsInBouncingAndGoesBackUp) {
  EXPECT_EQ(panel().y(), -500);
  h.click("walkthrough");
  h.advance(500);
  EXPECT_GT(panel().y(), -500);
  EXPECT_LT(panel().y(), 0);
  h.advance(500);
  EXPECT_EQ(panel().y(), 0);
  h.click("walkBg.closeBtn");
  h.advance(250);
  EXPECT_LT(panel().y(), 0);
  h.advance(250);
  EXPECT_EQ(panel().y(), -500);
}

// The second click starts a tween from 0 to 0. Sampling each 100 ms of its 1000 ms shows that the
// panel neither jumps back to -500 nor bounces again.
TEST_F(MenuPanelTest, TheDropRestartedWhileDownLeavesThePanelInPlace) {
  h.click("walkthrough");
  h.advance(1000);
  h.click("walkthrough");
  EXPECT_TRUE(h.rt().isTweening(&panel(), "y"));
  for (int i = 0; i < 10; ++i) {
    h.advance(100);
    EXPECT_EQ(panel().y(), 0);
  }
  EXPECT_FALSE(h.rt().isTweening(&panel(), "y"));
}

TEST_F(MenuPanelTest, TextButtonSwapsThePanelForTheWalkthrough) {
  EXPECT_EQ(walk().x(), -850);
  h.click("walkthrough");
  h.advance(1000);
  // The panel is gone after 500 ms, and the window stands at its place 1000 ms after the click.
  h.click("walkBg.textBtn");
  h.advance(500);
  EXPECT_EQ(panel().y(), -500);
  h.advance(500);
  EXPECT_EQ(walk().x(), 0);
  h.click("walk.closeBtn");
  h.advance(500);
  EXPECT_EQ(walk().x(), -850);
}

// hit1 leads to a close-up and back_btn returns to the room; neither change of scene may move a
// panel that is down.
TEST_F(MenuPanelTest, PanelsKeepTheirPlaceAcrossScenes) {
  h.click("walkthrough");
  h.advance(1000);
  h.press("hit1");
  EXPECT_EQ(panel().y(), 0);
  h.click("back_btn");
  EXPECT_EQ(panel().y(), 0);
}

TEST_F(MenuPanelTest, EachPlayStartsWithThePanelsHidden) {
  h.click("walkthrough");
  h.advance(1000);
  endPlay();
  playAgain();
  EXPECT_EQ(panel().y(), -500);
  EXPECT_EQ(walk().x(), -850);
}

// With Game1, the fixture's default module, pausing sends the panel back up to -500 within 500 ms.
// MenuPanelVariant holds the opposite case.
TEST_F(MenuPanelTest, PauseLeavesThePanelDownWhereTheGameSaysSo) {
  h.click("walkthrough");
  h.advance(1000);
  h.click("walkBg.pauseBtn");
  h.advance(500);
  EXPECT_EQ(panel().y(), -500);
}

// Runs on Game2, where the panel stays at 0 when the play is paused.
class MenuPanelVariant : public EngineTest {
 protected:
  MenuPanelVariant() : EngineTest("Game2") {}
};

TEST_F(MenuPanelVariant, PauseLeavesThePanelDown) {
  startPlay();
  h.click("walkthrough");
  h.advance(1000);
  h.click("walkBg.pauseBtn");
  h.advance(500);
  EXPECT_TRUE(game().Var.Pause());
  EXPECT_EQ(h.get("walkBg").y(), 0);
}

// Starts each test with the menu panel up again and the walkthrough window fully in, so the thumb
// and track can be pressed at once.
class WalkthroughTest : public MenuPanelTest {
 protected:
  void SetUp() override {
    MenuPanelTest::SetUp();
    h.click("walkthrough");
    h.advance(1000);
    h.click("walkBg.textBtn");
    h.advance(1000);
    w = &h.as<WalkthroughWindow>("walk");
  }
  DisplayObject& thumb() { return h.get("walk.thumb"); }
  DisplayObject& content() { return h.get("walk.content"); }
  DisplayObject& window() { return h.get("walk.window"); }
  DisplayObject& track() { return h.get("walk.track"); }
  // Presses the thumb at its centre and returns that point.
  Point grab() {
    Point p = h.pointOn(thumb());
    h.press(p);
    return p;
  }
  // Belongs to the play that SetUp started. A test that begins another play looks the window up
  // afresh.
  WalkthroughWindow* w = nullptr;
};

TEST_F(WalkthroughTest, LimitsComeFromTheTrackAndTheText) {
  EXPECT_EQ(w->topLimit, track().y());
  EXPECT_EQ(w->thumbRange, track().height());
  EXPECT_EQ(w->bottomLimit, w->topLimit + w->thumbRange);
  EXPECT_EQ(w->scrollPercent, 0);
  // The text can scroll by the part of it that does not fit: at full scroll its y is the window's
  // y minus this range, which puts its bottom edge on the window's bottom edge.
  EXPECT_EQ(w->contentRange, content().height() - window().height());
  EXPECT_GT(w->contentRange, 0);
  EXPECT_EQ(content().mask().get(), &window());
  EXPECT_EQ(content().y(), window().y());
}

TEST_F(WalkthroughTest, TheThumbIsClampedToTheTrackAndScrollsTheTextEndToEnd) {
  Point p = grab();
  // 60 down for the pointer is 60 down for the thumb; the text moves up by the same share of its
  // own range, 60 / thumbRange.
  h.move({p.x, p.y + 60});
  EXPECT_EQ(thumb().y(), w->topLimit + 60);
  EXPECT_DOUBLE_EQ(w->scrollPercent, 60 / w->thumbRange);
  EXPECT_DOUBLE_EQ(content().y(), window().y() - w->scrollPercent * w->contentRange);

  h.move({p.x, 470});  // below the track
  EXPECT_EQ(thumb().y(), w->bottomLimit);
  EXPECT_DOUBLE_EQ(content().y(), window().y() - w->contentRange);
  h.move({p.x, 1});  // above it
  EXPECT_EQ(thumb().y(), w->topLimit);
  EXPECT_DOUBLE_EQ(content().y(), window().y());
  EXPECT_TRUE(h.rt().takeRedrawRequest());
}

TEST_F(WalkthroughTest, TheGrabPointStaysUnderThePointer) {
  Point p = grab();
  const double offset = p.y - thumb().y();
  // The sideways 200 is ignored. The thumb keeps its distance from the pointer, so it moves by
  // exactly 30.
  h.move({p.x + 200, p.y + 30});
  EXPECT_DOUBLE_EQ(thumb().y(), p.y + 30 - offset);
  EXPECT_DOUBLE_EQ(w->yOffset, offset);
}

TEST_F(WalkthroughTest, AReleaseAnywhereEndsTheDrag) {
  Point p = grab();
  h.move({p.x, p.y + 40});
  // The release is away from the thumb, so the drag has to end through the stage and not through
  // the thumb's own events.
  h.release({20, 300});  // far from the window's track
  EXPECT_FALSE(h.stage().hasListener(EventType::Move, "stage_onMouseMove"));
  const double y = thumb().y();
  h.move({p.x, p.y + 120});
  EXPECT_EQ(thumb().y(), y);
}

// The input lock must not freeze a drag already under way: the thumb still follows the pointer by
// 50.
TEST_F(WalkthroughTest, TheDragGoesOnUnderTheInputLock) {
  Point p = grab();
  game().lockInput();
  h.move({p.x, p.y + 50});
  EXPECT_EQ(thumb().y(), w->topLimit + 50);
  game().unlockInput();
}

TEST_F(WalkthroughTest, ThePointerLeavingTheStageEndsTheDrag) {
  Point p = grab();
  // No release follows, so leaving has to end the drag by itself.
  h.leave();
  const double y = thumb().y();
  h.move({p.x, p.y + 90});
  EXPECT_EQ(thumb().y(), y);
}

TEST_F(WalkthroughTest, TheGameEndingDuringADragLeavesNoHandlerBehind) {
  Point p = grab();
  // The play ends with the thumb still held. The stage outlives the play, so the move handler must
  // be taken off it here, and a drag in the next play must work as usual.
  endPlay();
  h.move({p.x, p.y + 50});
  EXPECT_FALSE(h.stage().hasListener(EventType::Move, "stage_onMouseMove"));
  playAgain();
  h.click("walkthrough");
  h.advance(1000);
  h.click("walkBg.textBtn");
  h.advance(1000);
  p = grab();
  h.move({p.x, p.y + 50});
  EXPECT_EQ(h.get("walk.thumb").y(), h.as<WalkthroughWindow>("walk").topLimit + 50);
}

TEST_F(WalkthroughTest, TapsOnTheTrackPageTheTextAndStopAtItsEnds) {
  auto& pad = h.get("walk.trackPad");
  // A tap scrolls by 85% of the window's height, so some lines stay in view. If the text's range
  // were four pages, one tap would move the thumb a quarter of its range.
  const double page = 0.85 * window().height();
  // More than two pages of range keep the first tap clear of the end, where it would be cut short.
  ASSERT_GT(w->contentRange, 2 * page) << "the fixture's text is long enough to page";
  const double x = h.pointOn(pad).x;
  // Just past the thumb's grip, below or above it, on the strip over the track.
  const auto belowThumb = [&] { return Point{x, thumb().localToGlobal({0, 32}).y}; };
  // Near the top of the track, so it lies above the thumb only once the thumb has moved down.
  // belowThumb is worked out anew for each tap because the thumb moves.
  const Point above{x, track().localToGlobal({0, 4}).y};
  h.click(belowThumb());
  EXPECT_NEAR(content().y(), window().y() - page, 1e-6);
  EXPECT_NEAR(thumb().y(), w->topLimit + page / w->contentRange * w->thumbRange, 1e-6);
  // The cap of 40 taps ends the loop even if paging stops making progress.
  for (int i = 0; i < 40 && w->scrollPercent < 1; ++i) h.click(belowThumb());
  EXPECT_DOUBLE_EQ(w->scrollPercent, 1);
  EXPECT_DOUBLE_EQ(content().y(), window().y() - w->contentRange);
  EXPECT_DOUBLE_EQ(thumb().y(), w->bottomLimit);
  h.click(above);
  EXPECT_NEAR(content().y(), window().y() - w->contentRange + page, 1e-6);
  // The thumb is dragged on from where the paging left it.
  const Point p = grab();
  h.move({p.x, p.y - 1000});
  h.release({p.x, p.y - 1000});
  EXPECT_DOUBLE_EQ(content().y(), window().y());
}

TEST_F(WalkthroughTest, TheHintTellsOneTierPerTapAndStartsAgainForTheNextStep) {
  auto& hint = h.as<TextField>("walk.hintTxt");
  const std::string prompt = hint.text();
  std::vector<std::string> seen;
  // One tap more than there are tiers, to show that the last hint stays.
  for (int tap = 0; tap < 4; ++tap) {
    h.click("walk.hintBtn");
    seen.push_back(hint.text());
  }
  EXPECT_NE(seen[0].find("first room"), std::string::npos) << seen[0];
  EXPECT_EQ(seen[0].find("first close-up"), std::string::npos) << "tier 1 says only where";
  EXPECT_NE(seen[1].find("first close-up"), std::string::npos) << seen[1];
  EXPECT_EQ(seen[1].find("square"), std::string::npos) << "tier 2 leaves the action out";
  EXPECT_NE(seen[2].find("square"), std::string::npos) << seen[2];
  EXPECT_EQ(seen[3], seen[2]) << "three tiers in all";

  // The step done, the window comes in again with the prompt, and the hint is the next step's.
  h.click("walk.closeBtn");
  h.advance(600);
  // Picking up rect1 in the p5 close-up completes the first step; the 600 ms let the pick-up
  // finish before the window is opened again.
  game().stopAt("p5");
  h.press(h.get("rect1", &game()));
  h.advance(600);
  h.click("walkthrough");
  h.advance(1000);
  h.click("walkBg.textBtn");
  h.advance(1000);
  EXPECT_EQ(hint.text(), prompt);
  h.click("walk.hintBtn");
  EXPECT_EQ(hint.text().find("second close-up"), std::string::npos) << hint.text();
  h.click("walk.hintBtn");
  EXPECT_NE(hint.text().find("second close-up"), std::string::npos) << hint.text();
}

}  // namespace
}  // namespace lw::engine::test
