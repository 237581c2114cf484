// Pointer dispatch: targets, bubbling to the stage, presses and clicks, over and out, drags.

#include <gtest/gtest.h>

#include "harness/harness.h"

using namespace lw;

namespace {

// The coordinates go into the shape's rectangle, not its position: the object's origin stays at 0,
// 0 while its area begins at x, y.
std::shared_ptr<Shape> box(std::string name, double x, double y, double w = 100, double h = 100) {
  return std::make_shared<Shape>(std::move(name), Shape::Kind::Rect, Rect::of(x, y, w, h), 0);
}

class PointerTest : public ::testing::Test {
 protected:
  // Builds root > button > art. The button stands at 100, 100 and the art is 100 by 100, so the
  // art covers 100 to 200 both ways and 150, 150, used throughout, is its middle.
  void SetUp() override {
    root = std::make_shared<Container>("root");
    button = std::make_shared<Container>("button");
    button->addChild(box("art", 0, 0));
    button->setPosition(100, 100);
    root->addChild(button);
    h.attach(root);
  }
  // Registers a listener that writes "<object>:<event>" into the trace.
  void trace(DisplayObject& o, EventType t, const std::string& handler = "h") {
    // The object is captured by reference, so it has to live as long as its listener can be
    // called.
    o.on(t, handler, [this, &o, t](const Event& e) {
      // The name before the colon is the object that listens, the one after @ the target of the
      // event; the two differ while an event bubbles.
      log.push_back(o.name() + ":" + eventTypeName(t) + (e.target ? "@" + e.target->name() : ""));
    });
  }
  test::Harness h;
  std::shared_ptr<Container> root, button;
  std::vector<std::string> log;
};

TEST_F(PointerTest, PressBubblesFromTargetToStage) {
  trace(*button, EventType::Press);
  trace(*root, EventType::Press);
  trace(h.stage(), EventType::Press);
  h.press(Point{150, 150});
  // The target stays the art all the way up, although the art itself has no listener.
  EXPECT_EQ(log, (std::vector<std::string>{"button:press@art", "root:press@art",
                                           "stage:press@art"}));
}

TEST_F(PointerTest, InputLockStopsTargetsButTheStageStillHears) {
  trace(*button, EventType::Press);
  trace(h.stage(), EventType::Press);
  // Two switches are needed for a full lock: one for the root itself, one for what is inside it.
  // With nothing left to hit, the stage becomes the target.
  root->setInputEnabled(false);
  root->setChildInputEnabled(false);
  h.press(Point{150, 150});
  EXPECT_EQ(log, std::vector<std::string>{"stage:press@stage"});
  EXPECT_EQ(h.rt().hitTest({150, 150}), nullptr);

  // The last call decides: unlock once after locking twice.
  root->setChildInputEnabled(false);
  // The switches are plain states, not counters, so one call with true undoes two with false.
  root->setChildInputEnabled(true);
  root->setInputEnabled(true);
  log.clear();
  h.press(Point{150, 150});
  EXPECT_EQ(log.front(), "button:press@art");
}

TEST_F(PointerTest, ContainerSwitchMakesTheContainerTheTarget) {
  // With its children switched off the button still takes the press, but as a whole: the target is
  // the button and no longer the art.
  button->setChildInputEnabled(false);
  trace(*button, EventType::Press);
  h.press(Point{150, 150});
  EXPECT_EQ(log, std::vector<std::string>{"button:press@button"});
}

TEST_F(PointerTest, HiddenAndMaskedOutObjectsTakeNoInput) {
  // The cover is added after the button and lies on top of it, so it would be hit first if it were
  // visible.
  auto cover = box("cover", 100, 100);
  cover->setVisible(false);
  root->addChild(cover);
  EXPECT_EQ(h.rt().hitTest({150, 150})->name(), "art") << "a hidden object is passed through";

  auto window = box("window", 100, 100, 50, 100);
  root->addChild(window);
  // The window covers 100 to 150 across, half of the button. At 120 the art is hit, although the
  // window lies above it: a mask takes no input itself. At 180 the art is cut off and nothing is
  // hit.
  button->setMask(window);
  EXPECT_EQ(h.rt().hitTest({120, 150})->name(), "art");
  EXPECT_EQ(h.rt().hitTest({180, 150}), nullptr) << "outside the mask";
  EXPECT_EQ(h.rt().hitTest({120, 150}), h.rt().hitTest({120, 150}));
}

TEST_F(PointerTest, ObjectsWithInputOffArePassedThrough) {
  auto effect = box("effect", 100, 100);
  // Input off on the object itself lets the pointer through to what lies below, instead of
  // blocking it.
  effect->setInputEnabled(false);
  root->addChild(effect);
  EXPECT_EQ(h.rt().hitTest({150, 150})->name(), "art");
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameLiveObject) {
  trace(*button, EventType::Click);
  auto other = box("other", 400, 100);
  root->addChild(other);

  h.click(Point{150, 150});
  EXPECT_EQ(log, std::vector<std::string>{"button:click@art"});

  log.clear();
  h.press(Point{150, 150});
  // The release lands on the other box, 400 to 500 across, so neither the button nor the root
  // between them makes a click of it.
  h.release(Point{450, 150});  // released elsewhere
  EXPECT_TRUE(log.empty());

  // The button is rebuilt between press and release: the new one was never pressed.
  h.press(Point{150, 150});
  root->removeChild(button.get());
  // Same name, same place, but another object: the press is remembered by identity. The old button
  // is still alive in the fixture, so its removal from the tree is what counts here.
  auto rebuilt = std::make_shared<Container>("button");
  rebuilt->addChild(box("art", 0, 0));
  rebuilt->setPosition(100, 100);
  trace(*rebuilt, EventType::Click);
  root->addChild(rebuilt);
  h.rt().pointerUp(150, 150);
  EXPECT_TRUE(log.empty());
  h.click(Point{150, 150});
  EXPECT_EQ(log, std::vector<std::string>{"button:click@art"});
}

TEST_F(PointerTest, SameHandlerTwiceIsOneRegistration) {
  int n = 0;
  // Event type and handler name together identify a registration, so the second round adds nothing
  // although its lambda is a new object. For the same reason off needs only the name.
  for (int i = 0; i < 2; ++i) button->on(EventType::Press, "mute_fun", [&](const Event&) { ++n; });
  h.press(Point{150, 150});
  EXPECT_EQ(n, 1);
  button->off(EventType::Press, "mute_fun");
  h.press(Point{150, 150});
  EXPECT_EQ(n, 1);
}

TEST_F(PointerTest, HandlerChangingTheSceneStillLetsTheEventReachTheStage) {
  // The listener takes its own branch out of the tree in the middle of the dispatch. The path to
  // the stage must not be read from the parent links after that, since the button has none any
  // more.
  button->on(EventType::Press, "leave", [&](const Event&) { root->removeChild(button.get()); });
  trace(h.stage(), EventType::Press);
  h.press(Point{150, 150});
  EXPECT_EQ(log, std::vector<std::string>{"stage:press@art"});
  EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(PointerTest, OverAndOutFollowThePointerAcrossObjects) {
  auto other = box("other", 400, 100);
  root->addChild(other);
  // Over and out are told to the object with itself as the target, so entering the button through
  // its art counts as entering the button.
  trace(*button, EventType::Over);
  trace(*button, EventType::Out);
  trace(*other, EventType::Over);
  h.move({120, 120});
  h.move({160, 160});  // still inside the button: nothing new
  h.move({450, 150});
  // Nothing lies at this point, and the other box has no listener for out, so the move adds no
  // entry.
  h.move({700, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"button:over@button", "button:out@button",
                                           "other:over@other"}));
  log.clear();
  h.move({150, 150});
  // Leaving ends the hover without any move off the button.
  h.leave();
  EXPECT_EQ(log, (std::vector<std::string>{"button:over@button", "button:out@button"}));
}

TEST_F(PointerTest, FingerDownGivesOverThenPressAndLiftGivesReleaseThenOut) {
  trace(*button, EventType::Over);
  trace(*button, EventType::Press);
  trace(*button, EventType::Release);
  trace(*button, EventType::Out);
  h.rt().pointerMove(150, 150);
  h.rt().pointerDown(150, 150);
  // A lifted finger points nowhere, so out follows the release at once. After a release without
  // this flag the pointer still rests on the object and no out is due.
  h.rt().pointerUp(150, 150, /*fingerLifted=*/true);
  EXPECT_EQ(log, (std::vector<std::string>{"button:over@button", "button:press@art",
                                           "button:release@art", "button:out@button"}));
}

TEST_F(PointerTest, DragKeepsTheOriginUnderThePointerAndLeaveIsHeard) {
  // The rectangle runs from -25 to 25, so the item's origin is its middle and that is the point
  // held under the pointer.
  auto item = box("item", -25, -25, 50, 50);
  root->setPosition(10, 20);  // the drag works in the parent's space
  root->addChild(item);
  h.move({300, 300});
  // The item jumps to the pointer as the drag starts, without waiting for a move. With the root at
  // 10, 20 its own position becomes 290, 280, which is 300, 300 on the stage.
  item->startDrag();
  EXPECT_EQ(item->localToGlobal({0, 0}), (Point{300, 300}));
  h.move({-500, 900});  // no bounds
  EXPECT_EQ(item->localToGlobal({0, 0}), (Point{-500, 900}));
  int leaves = 0;
  h.stage().on(EventType::Leave, "leave_fun", [&](const Event&) { ++leaves; });
  h.rt().deactivate();
  EXPECT_EQ(leaves, 1) << "losing focus ends what the pointer was doing";
  // Once the drag is stopped the item stays where it was last put, whatever the pointer does.
  item->stopDrag();
  h.move({0, 0});
  EXPECT_EQ(item->localToGlobal({0, 0}), (Point{-500, 900}));
}

}  // namespace

namespace {

TEST(PointerEdges, StrayEventsAreHarmless) {
  test::Harness h;
  // The shape spans 800 by 480 from the origin, and 400, 240 is its middle.
  auto b = std::make_shared<Shape>("b", Shape::Kind::Rect, Rect::of(0, 0, 800, 480), 0);
  int presses = 0, clicks = 0, releases = 0;
  b->on(EventType::Press, "p", [&](const Event&) { ++presses; });
  b->on(EventType::Click, "c", [&](const Event&) { ++clicks; });
  h.stage().on(EventType::Release, "r", [&](const Event&) { ++releases; });
  h.attach(b);
  h.rt().pointerUp(400, 240);  // a release with no press: heard, but no click
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
  h.press({-1e9, 1e9});  // far outside the stage: only the stage hears it
  EXPECT_EQ(presses, 0);
  h.rt().pointerUp(400, 240);
  EXPECT_EQ(clicks, 0) << "pressed outside, released inside";
  h.press({400, 240});
  h.leave();  // the pointer left: the press no longer leads to a click
  h.rt().pointerUp(400, 240);
  EXPECT_EQ(clicks, 0);
  // Of the two presses in this test only the one inside the shape reached it.
  EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

TEST(PushButtonTest, SwitchesLooksAndKeepsTheClick) {
  test::Harness h;
  // Each look is a container of its own with a face of the same size, so a change of look does not
  // move the edge of the button under the pointer.
  auto look = [](const char* n, std::uint32_t c) {
    auto l = std::make_shared<Container>(n);
    l->addChild(std::make_shared<Shape>("face", Shape::Kind::Rect, Rect::of(0, 0, 100, 50), c));
    return l;
  };
  auto b = std::make_shared<PushButton>("playbtn", look("up", 1), look("over", 2), look("down", 3));
  int clicks = 0;
  b->on(EventType::Click, "goto_play", [&](const Event&) { ++clicks; });
  h.attach(b);
  h.move({50, 25});
  EXPECT_EQ(b->state(), PushButton::State::Over);
  h.rt().pointerDown(50, 25);
  EXPECT_EQ(b->state(), PushButton::State::Down);
  // The looks are exchanged while the pointer is down, so what lies under it at the release is not
  // the face that was pressed. The click on the button has to count all the same.
  EXPECT_EQ(b->childAt(0)->name(), "down");
  h.rt().pointerUp(50, 25);
  EXPECT_EQ(clicks, 1);
  // The pointer still rests on the button after the release, so it goes back to Over and reaches
  // Up only when the pointer moves away.
  EXPECT_EQ(b->state(), PushButton::State::Over);
  h.move({400, 400});
  EXPECT_EQ(b->state(), PushButton::State::Up);
}

}  // namespace

namespace {

TEST(HoverTest, FollowsWhatComesUnderARestingPointer) {
  test::Harness h;
  auto item = std::make_shared<Shape>("item", Shape::Kind::Rect, Rect::of(0, 0, 50, 50), 0);
  item->setPosition(500, 300);
  int overs = 0;
  item->on(EventType::Over, "over_fun2", [&](const Event&) { ++overs; });
  h.attach(item);
  h.move({120, 120});
  // No pointer event is sent here. The frame tick has to test again what lies under the last known
  // position: the item now covers 100 to 150 both ways and so contains 120, 120.
  item->setPosition(100, 100);  // the item lands under the pointer
  h.frames(1);
  EXPECT_EQ(overs, 1);
  h.frames(3);
  // Later ticks find the same object under the pointer and do not report it again.
  EXPECT_EQ(overs, 1);
}

}  // namespace
