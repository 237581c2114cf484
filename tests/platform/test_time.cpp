// The virtual clock: timers, delays, frame ticks and tweens in time order.

#include <cmath>

#include <gtest/gtest.h>

#include "harness/harness.h"

using namespace lw;

namespace {

class TimeTest : public ::testing::Test {
 protected:
  test::Harness h;
  std::vector<std::string> trace;
  Runtime& rt() { return h.rt(); }
};

TEST_F(TimeTest, EventsRunInTimeOrderTiesInScheduleOrder) {
  // now() inside a callback gives the time that event was due, not the end of the advance.
  rt().setTimeout(10, [&] { trace.push_back("a@" + std::to_string(int(rt().now()))); });
  rt().setTimeout(5, [&] { trace.push_back("b@" + std::to_string(int(rt().now()))); });
  rt().setTimeout(10, [&] { trace.push_back("c@" + std::to_string(int(rt().now()))); });
  TimerId rep = rt().setInterval(4, [&] { trace.push_back("i@" + std::to_string(int(rt().now()))); });
  rt().advance(12);
  // The moment an advance ends at belongs to it, so the turn at 12 runs. The two delays for 10
  // keep the order they were set in.
  EXPECT_EQ(trace, (std::vector<std::string>{"i@4", "b@5", "i@8", "a@10", "c@10", "i@12"}));
  rt().cancel(rep);
  trace.clear();
  // Uncancelled, the timer would have had 25 more turns.
  rt().advance(100);
  EXPECT_TRUE(trace.empty());
}

TEST_F(TimeTest, FrameTicksComeAtTheFrameRate) {
  rt().advance(1000);
  // The thirtieth tick falls right on 1000 ms, so rounding of the frame length must not push it
  // past the end.
  EXPECT_EQ(rt().framesTicked(), 30u);
  int heard = 0;
  h.stage().on(EventType::Frame, "eve_fun", [&](const Event&) { ++heard; });
  rt().advance(1000);
  EXPECT_EQ(heard, 30);
}

TEST_F(TimeTest, DelayTiedToAnObjectIsDroppedWhenItLeavesDisplay) {
  auto clip = std::make_shared<Clip>("puzzle", 1);
  h.attach(clip);
  int fired = 0;
  // The last argument ties the delay to the clip: taking the clip off the display drops it.
  rt().setTimeout(500, [&] { ++fired; }, clip);
  h.stage().content().removeChild(clip.get());
  rt().advance(600);
  EXPECT_EQ(fired, 0);
  h.attach(clip);
  rt().setTimeout(500, [&] { ++fired; }, clip);
  rt().advance(600);
  // One and not two: attaching the clip again does not bring the dropped delay back.
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeTest, EasingValues) {
  // The expected values come from the formulas: 1 - 0.5² = 0.75 for QuadOut, and for BounceOut at
  // 0.2 the first arc, 7.5625 * t² = 0.3025.
  struct Case { Ease e; double t, expected; };
  const Case cases[] = {
      {Ease::QuadOut, 0.5, 0.75},  {Ease::QuadOut, 1, 1},
      {Ease::CircIn, 0.5, 1 - std::sqrt(0.75)}, {Ease::CircIn, 1, 1},
      {Ease::BounceOut, 1, 1},     {Ease::BounceOut, 0.2, 7.5625 * 0.04},
      {Ease::Linear, 0.3, 0.3},
  };
  for (const Case& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-9) << c.t;
}

TEST_F(TimeTest, TweenSetsFinalValuesAtItsEndBeforeALaterDelay) {
  auto s = std::make_shared<Shape>("s", Shape::Kind::Rect, Rect::of(0, 0, 10, 10), 0);
  h.attach(s);
  // Tween lengths are in seconds and delays in milliseconds, so this one ends at 500, just before
  // the delay at 501.
  rt().tween(s, TweenSpec{{{"y", -500}}, 0.5, Ease::QuadOut, {}, {},
                          [&] { trace.push_back("tween done y=" + std::to_string(int(s->y()))); }});
  rt().setTimeout(501, [&] { trace.push_back("delay"); });
  rt().advance(250);
  // At half time the ease gives 0.75 * -500 = -375. The looser bound leaves room for a value set
  // on the last frame tick, at about 233 ms.
  EXPECT_LT(s->y(), -300) << "quadratic ease-out is past half way at half time";
  rt().advance(300);
  EXPECT_EQ(trace, (std::vector<std::string>{"tween done y=-500", "delay"}));
}

TEST_F(TimeTest, NewTweenOfAPropertyReplacesTheRunningOne) {
  auto s = std::make_shared<Shape>("s", Shape::Kind::Rect, Rect::of(0, 0, 10, 10), 0);
  h.attach(s);
  int firstDone = 0;
  rt().tween(s, TweenSpec{{{"x", 100}, {"alpha", 0}}, 1.0, Ease::Linear, {}, {},
                          [&] { ++firstDone; }});
  rt().advance(500);
  // Takes over x alone. The first tween goes on with alpha, ends at its own time and still calls
  // its completion.
  rt().tween(s, TweenSpec{{{"x", -100}}, 0.5, Ease::Linear});
  rt().advance(1000);
  EXPECT_DOUBLE_EQ(s->x(), -100);
  EXPECT_DOUBLE_EQ(s->alpha(), 0) << "the first tween keeps the properties it still owns";
  EXPECT_EQ(firstDone, 1);

  // Replaced in all its properties, a tween is gone without completing.
  int secondDone = 0;
  rt().tween(s, TweenSpec{{{"y", 50}}, 1.0, Ease::Linear, {}, {}, [&] { ++secondDone; }});
  rt().tween(s, TweenSpec{{{"y", 0}}, 0.1});
  rt().advance(2000);
  // The second tween had only y, so losing it leaves nothing to finish and its completion is not
  // called.
  EXPECT_EQ(secondDone, 0);
  EXPECT_FALSE(rt().isTweening(s.get()));
}

TEST_F(TimeTest, BezierTweenPassesTheControlPointsPull) {
  auto s = std::make_shared<Shape>("s", Shape::Kind::Rect, Rect::of(0, 0, 10, 10), 0);
  s->setPosition(0, 300);
  h.attach(s);
  // The curve runs from 0, 300 to 200, 300 and is pulled towards the control point 100, 100
  // without reaching it: the highest point is at y = 200.
  TweenSpec spec{{{"x", 200}, {"y", 300}}, 1.0, Ease::Linear, Point{100, 100}};
  rt().tween(s, spec);
  // Fifteen ticks of 33.3 ms make 500 ms. Values change on ticks, so a time between two of them
  // would not give the exact middle.
  rt().advance(1000.0 / 30 * 15);  // half way, on a frame tick
  EXPECT_NEAR(s->x(), 100, 1e-6);
  EXPECT_NEAR(s->y(), 200, 1e-6);  // (300 + 2*100 + 300) / 4
  rt().advance(1000);
  EXPECT_DOUBLE_EQ(s->y(), 300);
}

}  // namespace
