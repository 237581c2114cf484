// Showing what can be tapped: the outlines come from the menu panel or a long press on empty
// ground, surround exactly the scene's pressable objects, and go after a moment.

#include <optional>

#include "engine/menu_panel.h"
#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using namespace fixture;

class OutlineTest : public PlayTest {
 protected:
  Container& layer() const { return h.as<Container>("outlineMc"); }
  // A hidden layer counts as no outlines at all, so an empty result means nothing is shown,
  // whatever children the layer still holds.
  std::vector<Rect> rings() const {
    std::vector<Rect> out;
    if (!layer().visible()) return out;
    for (const auto& r : layer().children()) out.push_back(r->stageBounds());
    return out;
  }
  // A ring counts when it holds both the top left and the bottom right corner of the object's box,
  // which for upright rectangles means the whole box. Two rings holding one corner each do not add
  // up.
  bool ringAround(const DisplayObject& o) const {
    const Rect box = o.stageBounds();
    for (const Rect& r : rings())
      if (r.contains({box.x, box.y}) && r.contains({box.right(), box.bottom()})) return true;
    return false;
  }
  // A point of the scene where a press reaches nothing that listens: bare backdrop.
  std::optional<Point> emptyGround() {
    for (double y = 60; y < 400; y += 10) {
      for (double x = 80; x < 720; x += 10) {
        bool empty = true;
        // Climbs from the topmost object hit towards the root, since a listener on a parent would
        // take the press too. The root itself is left out, and a point that hits nothing counts as
        // empty.
        for (DisplayObject* o = h.rt().hitTest({x, y}); o && o != &game(); o = o->parent()) {
          if (o->hasListeners(EventType::Press) || o->hasListeners(EventType::Click) ||
              o->handCursor() || o->get("playClip") != 0)
            empty = false;
        }
        if (empty) return Point{x, y};
      }
    }
    return std::nullopt;
  }
  void fromTheMenu() {
    // The panel needs its time to come down before its button can be clicked. The outlines' own
    // time therefore starts with the last click here, not with the opening of the menu.
    h.click("walkthrough");
    h.advance(1100);
    h.click("walkBg.showBtn");
  }
};

TEST_F(OutlineTest, TheMenuOutlinesEveryPressableObjectOfARoomAndOnlyThose) {
  // Read before the menu opens, so that the later comparison shows the detour through the panel
  // left the pause state as it was.
  const bool paused = game().Var.Pause();
  fromTheMenu();
  const auto shown = game().pressables();
  ASSERT_FALSE(shown.empty());
  // Equal counts rule out a ring too many; the loop below then looks for a missing one.
  EXPECT_EQ(rings().size(), shown.size());
  int hotspots = 0;
  for (const DisplayObject* o : shown) {
    EXPECT_TRUE(ringAround(*o)) << o->name();
    hotspots += o->name().rfind("hit", 0) == 0 ? 1 : 0;
    EXPECT_EQ(o->get("playClip"), 0) << o->name() << " is a control, not the scene";
  }
  EXPECT_EQ(hotspots, int(game().config().backTables[0].size())) << "every hotspot of p1";
  EXPECT_FALSE(ringAround(h.get("right_btn")));
  EXPECT_EQ(game().Var.Pause(), paused);
  // Checked on both sides of the limit: 20 ms before it the rings still stand, and 40 ms later, 20
  // ms past it, they are gone.
  h.advance(GameTimeline::kOutlineMs - 20);
  EXPECT_FALSE(rings().empty()) << "still shown";
  EXPECT_DOUBLE_EQ(h.get("walkBg").y(), MenuPanel::kHiddenY) << "the panel goes up";
  h.advance(40);
  EXPECT_TRUE(rings().empty());
}

TEST_F(OutlineTest, ALongPressOnEmptyGroundOutlinesACloseUpsPickUpsAndNothingTaken) {
  // Taking the item also brings the play to the shelf, where the other pick-ups still stand.
  take("rect1");
  const auto ground = emptyGround();
  ASSERT_TRUE(ground);
  h.press(*ground);
  // The press is still held here: the outlines have to come while the finger is down, not on
  // release.
  h.advance(GameTimeline::kLongPressMs + 10);
  EXPECT_TRUE(ringAround(inScene("rect2")));
  EXPECT_TRUE(ringAround(inScene("round1")));
  EXPECT_FALSE(ringAround(inBar("rect1"))) << "taken already: the bar is no part of the scene";
  h.release(*ground);
  EXPECT_FALSE(flag("rect2Taken"));
  // A scene change takes the outlines with the scene.
  enter(kBoard);
  h.frames(1);
  EXPECT_TRUE(rings().empty());
  // A board waiting for its pieces takes no press, but an item: it is outlined too.
  fromTheMenu();
  EXPECT_TRUE(ringAround(inScene("anim1")));
}

TEST_F(OutlineTest, ShortOrMovingPressesAndPressesOnThingsShowNothing) {
  enter(kShelf);
  const auto ground = emptyGround();
  ASSERT_TRUE(ground);
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The cases run one after another in the same play, so each has to end on the shelf with the
  // pointer up.
  const Case cases[] = {
      {"a tap", [&] { h.click(*ground); h.advance(GameTimeline::kLongPressMs + 10); }},
      {"two quick taps", [&] {
         h.click(*ground);
         // Together the waits exceed the long-press time, but neither press lasts that long. Were
         // the limit 600 ms, the second press would end after 310 ms, though 610 ms had passed
         // since the first. A timer left running from the first tap would show up here.
         h.advance(GameTimeline::kLongPressMs / 2);
         h.press(*ground);
         h.advance(GameTimeline::kLongPressMs / 2 + 10);
         h.release(*ground);
       }},
      {"a press that slides away", [&] {
         h.press(*ground);
         h.move({ground->x + 40, ground->y});
         h.advance(GameTimeline::kLongPressMs + 10);
         h.release({ground->x + 40, ground->y});
       }},
      {"a long press on the back arrow", [&] {
         h.press("back_btn");
         h.advance(GameTimeline::kLongPressMs + 10);
         h.release(h.pointOn(h.get("back_btn")));
         // Letting go on the arrow completes a click that can leave the scene, so the shelf is
         // entered again.
         enter(kShelf);
       }},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_TRUE(rings().empty()) << c.what;
  }
}

}  // namespace
}  // namespace lw::engine::test
