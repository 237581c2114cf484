/*
 * Feeds hand-built SDL events to an InputMapper and checks which stage events come out, in what
 * order and at which coordinates. Listeners on the harness's stage turn each event into a line of
 * text, and take() hands the lines over for comparison. A second group checks StageView alone,
 * mapping points from stage to window and back.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/input.h"
#include "harness/harness.h"

namespace lw::frontend {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    for (EventType t : {EventType::Move, EventType::Press, EventType::Release, EventType::Leave,
                        EventType::Activate, EventType::Deactivate}) {
      // The listener outlives this loop, so it keeps its own copy of t. Only move, press and
      // release record a position.
      h.stage().on(t, "record", [this, t](const Event& e) {
        char buf[64];
        if (t == EventType::Activate || t == EventType::Deactivate || t == EventType::Leave)
          std::snprintf(buf, sizeof buf, "%s", eventTypeName(t));
        else
          std::snprintf(buf, sizeof buf, "%s %g,%g", eventTypeName(t), e.stageX, e.stageY);
        trace.push_back(buf);
      });
    }
  }
  void send(const SDL_Event& e) { input.handle(e, h.rt(), view); }
  // A `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks one that SDL made up from a
  // touch.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window: 0.25, 0.5 is pixel 400, 450 of 1600 x
  // 900, which is 200, 240 on the stage.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  // Emptying the trace as it is read lets each expectation see only what came since the last
  // take().
  std::vector<std::string> take() { return std::exchange(trace, {}); }

  lw::test::Harness h;
  InputMapper input;
  // A 1600 x 900 window: twice the stage across, 1.875 times down.
  StageView view = StageView::fit(ScaleMode::ExactFit, 800, 480, 1600, 900);
  std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(InputTest, TheMouseBecomesPointerEventsAtStageCoordinates) {
  send(mouse(SDL_MOUSEMOTION, 200, 90));
  send(mouse(SDL_MOUSEBUTTONDOWN, 400, 180));
  send(mouse(SDL_MOUSEMOTION, 600, 270));
  send(mouse(SDL_MOUSEBUTTONUP, 800, 450));
  // Window 200, 90 is stage 200 / 2, 90 / 1.875 = 100, 48. Each button event first moves the
  // pointer to its own position, so a press or release never happens where the pointer has not
  // been.
  EXPECT_EQ(take(), (Trace{"move 100,48", "move 200,96", "press 200,96", "move 300,144",
                           "move 400,240", "release 400,240"}));
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  send(right);
  EXPECT_EQ(take(), Trace{}) << "only the main button presses";
}

TEST_F(InputTest, AFingerDownGivesMoveThenPressAndOnlyTheFirstFingerCounts) {
  send(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f));
  send(finger(SDL_FINGERMOTION, 8, 0.8f, 0.5f));
  send(finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
  send(finger(SDL_FINGERUP, 8, 0.8f, 0.5f));
  send(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
  // Finger 8 leaves no trace, even while it moves and lifts. Finger 7's release repeats the move
  // to 400,120 although the position has not changed.
  EXPECT_EQ(take(), (Trace{"move 200,240", "press 200,240", "move 400,120", "move 400,120",
                           "release 400,120"}));
  EXPECT_FALSE(input.pointerDown());
  // A touch that SDL also reports as a mouse is heard once.
  send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  send(mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(take(), Trace{});
}

TEST_F(InputTest, LeavingTheWindowAndLosingFocusEndThePointer) {
  send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // Drops the move and press of the setup, so the next check sees the leave alone.
  take();
  send(window(SDL_WINDOWEVENT_LEAVE));
  EXPECT_EQ(take(), Trace{"leave"});
  send(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_EQ(take(), Trace{}) << "the ended touch is forgotten";

  send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  take();
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  // The pointer leaves before the app is told it is inactive.
  EXPECT_EQ(take(), (Trace{"leave", "deactivate"}));
  EXPECT_FALSE(input.pointerDown());
  // A phone says focus lost and background together: one deactivate.
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  send(bg);
  // The leave is sent again, but deactivate waits for an activate in between, as the last two
  // steps show.
  EXPECT_EQ(take(), Trace{"leave"});
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(take(), Trace{"activate"});
  send(bg);
  EXPECT_EQ(take(), (Trace{"leave", "deactivate"}));
}

}  // namespace
}  // namespace lw::frontend

namespace lw::frontend {
namespace {

TEST(StageView, ExactFitStretchesBothAxesAndNoScaleKeepsStagePixels) {
  struct Case {
    ScaleMode mode;
    int w, h;
    double density;
    Point stage, window;
  };
  // Each stage point is paired with the window point it must land on. At 1000 x 300, 400 * 1000 /
  // 800 = 500 and 240 * 300 / 480 = 150; under NoScale only the density multiplies, so 100, 50 at
  // density 2 becomes 200, 100.
  const Case cases[] = {
      {ScaleMode::ExactFit, 1280, 768, 1, {800, 480}, {1280, 768}},
      {ScaleMode::ExactFit, 1000, 300, 1, {400, 240}, {500, 150}},  // proportions not kept
      {ScaleMode::ExactFit, 1600, 960, 2, {100, 100}, {200, 200}},  // density plays no part
      {ScaleMode::NoScale, 1280, 768, 1, {800, 480}, {800, 480}},
      {ScaleMode::NoScale, 2560, 1536, 2, {100, 50}, {200, 100}},  // pixels of a dense screen
      {ScaleMode::ExactFit, 0, 0, 1, {10, 20}, {10, 20}},          // no window yet: identity
  };
  for (const Case& c : cases) {
    StageView v = StageView::fit(c.mode, 800, 480, c.w, c.h, c.density);
    Point p = v.fromStage(c.stage);
    EXPECT_DOUBLE_EQ(p.x, c.window.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(p.y, c.window.y) << c.w << "x" << c.h;
    // The way back must undo the mapping, including for the 0 x 0 window, where dividing by a zero
    // scale would give no usable point.
    Point back = v.toStage(c.window);
    EXPECT_DOUBLE_EQ(back.x, c.stage.x);
    EXPECT_DOUBLE_EQ(back.y, c.stage.y);
  }
}

}  // namespace
}  // namespace lw::frontend
