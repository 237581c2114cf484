// Clip timelines: frame actions, jumps inside actions, children on frame spans.

#include <gtest/gtest.h>

#include "harness/harness.h"

using namespace lw;

namespace {

// The shape is 10 by 10 at its own origin, so scale and position checks can be worked out by hand.
// It comes back as a shared pointer, so a placement builder can return it directly.
std::shared_ptr<Shape> box(std::string name) {
  return std::make_shared<Shape>(std::move(name), Shape::Kind::Rect, Rect::of(0, 0, 10, 10), 0);
}

// A clip of six frames that writes into a trace what it enters.
struct TracedClip : Clip {
  // Refers to the test's own vector, so what the frame actions write shows up there at once; the
  // clip keeps no copy.
  std::vector<std::string>& trace;
  explicit TracedClip(std::vector<std::string>& t) : Clip("traced", 6), trace(t) {
    // Only frame 3 has a label, which lets a test tell "the label of this frame" from "the nearest
    // label before it".
    setLabel(3, "three");
    // The frame number is captured by value: each action keeps its own, while a reference would
    // dangle once the loop ends.
    for (int f = 1; f <= 6; ++f)
      setFrameAction(f, [this, f] { trace.push_back("enter " + std::to_string(f)); });
  }
};

class ClipTest : public ::testing::Test {
 protected:
  test::Harness h;
  std::vector<std::string> trace;
};

TEST_F(ClipTest, ActionChainRunsEachJumpBeforeReturning) {
  auto clip = std::make_shared<TracedClip>(trace);
  // Setting an action again replaces the one from the constructor, so "enter 1" is written once.
  // The lambda takes a bare pointer because a shared one, stored inside the clip, would make the
  // clip own itself.
  clip->setFrameAction(1, [&, c = clip.get()] {
    trace.push_back("enter 1");
    c->stopAt("three");
    trace.push_back("after jump, on " + std::to_string(c->currentFrame()));
  });
  clip->setFrameAction(3, [&, c = clip.get()] {
    trace.push_back("enter 3");
    c->playFrom(5);
  });
  h.attach(clip);
  // The jumps nest: stopAt runs the action of frame 3, whose playFrom runs the action of frame 5,
  // and only then does the first action go on. It therefore finds the clip on 5, not on 3.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter 1", "enter 3", "enter 5", "after jump, on 5"}));
  // The innermost call decides: the outer stopAt does not stop the clip again when it returns.
  EXPECT_TRUE(clip->isPlaying());
  h.frames(1);
  EXPECT_EQ(trace.back(), "enter 6");
  h.frames(3);  // a playing clip stops on its last frame
  EXPECT_EQ(clip->currentFrame(), 6);
  EXPECT_FALSE(clip->isPlaying());
  // Four entries from the jumps plus "enter 6". Resting on the last frame does not run its action
  // again.
  EXPECT_EQ(trace.size(), 5u);
}

TEST_F(ClipTest, FrameEdgeCases) {
  auto clip = std::make_shared<TracedClip>(trace);
  h.attach(clip);
  // Attaching is what runs the action of frame 1, so the trace already holds one entry before any
  // jump.
  ASSERT_EQ(trace, std::vector<std::string>{"enter 1"});
  EXPECT_FALSE(clip->isPlaying()) << "a new clip rests at frame 1";

  clip->stopAt(1);  // the frame it is on: only stops
  EXPECT_EQ(trace.size(), 1u);

  clip->stopAt(6);
  clip->nextFrame();  // on the last frame it stays
  EXPECT_EQ(clip->currentFrame(), 6);
  EXPECT_EQ(trace.size(), 2u);

  // With wrapping on, the same call goes from 6 to 1 and runs the action of frame 1 once more.
  clip->setWrapsOnNextFrame(true);
  clip->nextFrame();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(trace.back(), "enter 1");

  // An unknown label leaves the play head where it was and is reported in the log.
  clip->stopAt("no such label");
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(h.logged("no frame labelled 'no such label'"));

  EXPECT_EQ(clip->currentLabel(), "");
  // On frame 4 currentLabel looks back to the label of frame 3, while currentFrameLabel wants one
  // on the frame itself and gives an empty string.
  clip->stopAt(4);
  EXPECT_EQ(clip->currentLabel(), "three") << "the nearest label before the frame";
  EXPECT_EQ(clip->currentFrameLabel(), "");
}

TEST_F(ClipTest, LoopingClipGoesRound) {
  auto clip = std::make_shared<TracedClip>(trace);
  clip->setLoops(true);
  h.attach(clip);
  clip->playFrom(5);
  // Two ticks take the clip from 5 to 6 and from 6 to 1, and it keeps playing.
  h.frames(2);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipTest, ChildrenOnSpansAreBuiltAfreshAndMovedOnesSurvive) {
  auto clip = std::make_shared<Clip>("scenes", 4);
  int built = 0;
  // The counter shows when builders run: one on attaching, two more on entering frame 2, none for
  // a span that merely continues.
  clip->place(1, 4, [&] { ++built; return box("always"); });
  clip->place(2, 2, [&] { ++built; return box("only2"); });
  clip->place(2, 3, [&] { ++built; return box("two_three"); });
  h.attach(clip);
  EXPECT_EQ(built, 1);
  DisplayObject* always = clip->childByName("always");

  clip->stopAt(2);
  EXPECT_EQ(built, 3);
  EXPECT_EQ(clip->childByName("always"), always) << "a span the play head stays in is kept";
  // Depth follows placement order.
  EXPECT_EQ(clip->indexOf(clip->childByName("only2")), 1);
  EXPECT_EQ(clip->indexOf(clip->childByName("two_three")), 2);

  // Move one child away (an item into the bar): it belongs to its new parent now.
  auto bar = std::make_shared<Container>("bar");
  h.attach(bar);
  // This pointer keeps the moved child alive to the end, so the new "only2" built later cannot
  // share its address and the comparison by pointer holds.
  std::shared_ptr<DisplayObject> moved = clip->childPtr(clip->childByName("only2"));
  bar->addChild(moved);

  clip->stopAt(3);
  EXPECT_EQ(clip->childByName("only2"), nullptr);
  EXPECT_EQ(bar->childByName("only2"), moved.get()) << "moved children survive frame changes";
  DisplayObject* firstTwoThree = clip->childByName("two_three");

  clip->stopAt(2);  // entering frame 2 again builds its own children afresh
  EXPECT_NE(clip->childByName("only2"), nullptr);
  EXPECT_NE(clip->childByName("only2"), moved.get());
  EXPECT_EQ(clip->childByName("two_three"), firstTwoThree);
  clip->stopAt(4);
  EXPECT_EQ(clip->childByName("two_three"), nullptr);
  EXPECT_EQ(clip->numChildren(), 1u);
}

TEST_F(ClipTest, BuiltChildClipsRunTheirFrameOneFirst) {
  auto parent = std::make_shared<Clip>("parent", 2);
  parent->place(2, 2, [&] {
    auto inner = std::make_shared<Clip>("inner", 3);
    Clip* raw = inner.get();
    // The action runs after the inner clip has been added, or parent() would have no name to give,
    // and before the parent's own action for frame 2. The jump to 3 is finished in between as
    // well.
    inner->setFrameAction(1, [&, raw] {
      trace.push_back("inner 1 under " + raw->parent()->name());
      raw->stopAt(3);  // a done puzzle goes straight to its end
    });
    inner->setFrameAction(3, [&] { trace.push_back("inner 3"); });
    return inner;
  });
  parent->setFrameAction(2, [&] { trace.push_back("parent 2"); });
  h.attach(parent);
  parent->stopAt(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner 1 under parent", "inner 3", "parent 2"}));
}

TEST_F(ClipTest, ReparentingCanKeepTheStagePosition) {
  auto a = std::make_shared<Container>("a");
  a->setPosition(100, 50);
  a->setScale(2);
  auto b = std::make_shared<Container>("b");
  b->setPosition(10, 20);
  h.attach(a);
  h.attach(b);
  auto item = box("item");
  item->setPosition(5, 5);
  a->addChild(item);
  Rect before = item->stageBounds();
  // In a the item sits on the stage at 100 + 2*5 = 110 and 50 + 2*5 = 60, 20 wide. To stay there
  // under b, which has no scale of its own, it takes over the scale of 2.
  b->addChildKeepingStagePosition(item);
  EXPECT_EQ(item->parent(), b.get());
  EXPECT_EQ(item->stageBounds(), before);
  EXPECT_DOUBLE_EQ(item->width(), 20);
  // Setting a width changes the scale, measured against the unscaled width: 50 / 10 = 5.
  item->setWidth(50);
  EXPECT_DOUBLE_EQ(item->scaleX(), 5);
}

}  // namespace
