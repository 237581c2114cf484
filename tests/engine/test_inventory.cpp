// The inventory bar: the pick-up flight, filing, removal and the scroll.

#include <variant>

#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using fixture::kShelf;

class InventoryTest : public PlayTest {};

TEST_F(InventoryTest, FlightLocksInputAndFilesTheItemInSlotOneAfter501Ms) {
  enter(kShelf);
  auto& rect1 = inScene("rect1");
  const Point start = rect1.localToGlobal({0, 0});
  const auto from = mark();
  h.press(rect1);

  EXPECT_EQ(h.played(from), (std::vector<std::string>{"click"}));
  EXPECT_TRUE(locked());
  EXPECT_EQ(rect1.parent(), game().barClip.get()) << "in flight above the strip";

  // Along the curve the icon first rises above where it was picked up.
  h.advance(150);
  EXPECT_LT(rect1.localToGlobal({0, 0}).y, start.y);
  EXPECT_GT(rect1.alpha(), 0.5);
  ASSERT_EQ(rect1.filters().size(), 1u);
  const auto* blur = std::get_if<BlurFilter>(&rect1.filters()[0]);
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(blur->quality, 2);
  EXPECT_LE(blur->blurX, 5);
  EXPECT_LE(blur->blurY, 5);

  h.advance(350);  // 500 ms: the flight is over, the item not yet filed
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"click", "collect"}));
  EXPECT_DOUBLE_EQ(rect1.alpha(), 0.5);
  EXPECT_TRUE(locked());
  EXPECT_EQ(itemCount(), 0);

  h.advance(1);  // 501 ms
  EXPECT_FALSE(locked());
  EXPECT_EQ(rect1.parent(), &strip());
  EXPECT_DOUBLE_EQ(rect1.alpha(), 1);
  EXPECT_TRUE(rect1.filters().empty());
  EXPECT_DOUBLE_EQ(rect1.x(), 100);
  EXPECT_DOUBLE_EQ(rect1.y(), 0);
  EXPECT_NEAR(rect1.width(), 50, 1e-9);
  EXPECT_NEAR(rect1.height(), 50, 1e-9);
  ASSERT_EQ(itemCount(), 1);
  EXPECT_EQ(game().barItems[1].get(), &rect1);
  EXPECT_TRUE(rect1.hasListener(EventType::Press, "press_fun"));
  EXPECT_TRUE(flag("rect1Taken"));
}

TEST_F(InventoryTest, PickUpWhileScrolledJumpsToTheNewestAndSlidesTheOthersRight) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2"});
  strip().set("vx", -100);
  strip().setX(-100);
  h.press(inScene("paper1"));
  EXPECT_DOUBLE_EQ(strip().x(), 0);
  EXPECT_DOUBLE_EQ(strip().get("vx"), 0);
  // The others are on their way one slot right.
  EXPECT_DOUBLE_EQ(inBar("round2").get("vx"), 200);
  EXPECT_DOUBLE_EQ(inBar("rect1").get("vx"), 600);
  h.advance(250);
  EXPECT_GT(inBar("round2").x(), 100);
  EXPECT_LT(inBar("round2").x(), 200);
  h.advance(251);
  EXPECT_DOUBLE_EQ(inBar("round2").x(), 200);
  EXPECT_DOUBLE_EQ(inBar("rect1").x(), 600);
  EXPECT_DOUBLE_EQ(inBar("paper1").x(), 100);
}

struct RemovalCase {
  const char* removed;
  // Slot x of rect1 (oldest), rect2, rect3 (newest) after the slide; 0 for the removed one.
  double x[3];
};

class RemovalTest : public InventoryTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, OlderItemsCloseTheGapAndNewerOnesStay) {
  takeAll({"rect1", "rect2", "rect3"});
  const RemovalCase& c = GetParam();
  std::weak_ptr<DisplayObject> gone = inBar(c.removed).shared_from_this();
  game().removeBarItem(c.removed);
  EXPECT_FALSE(isInBar(c.removed));
  if (auto still = gone.lock()) {
    EXPECT_FALSE(still->onStage());
  }
  EXPECT_EQ(itemCount(), 2);
  h.advance(500);
  const char* names[] = {"rect1", "rect2", "rect3"};
  for (int i = 0; i < 3; ++i) {
    if (std::string_view(names[i]) == c.removed) continue;
    EXPECT_DOUBLE_EQ(inBar(names[i]).x(), c.x[i]) << names[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Removal, RemovalTest,
                         ::testing::Values(RemovalCase{"rect3", {200, 100, 0}},   // newest
                                           RemovalCase{"rect1", {0, 200, 100}},   // oldest
                                           RemovalCase{"rect2", {200, 0, 100}}),  // middle
                         [](const auto& info) { return std::string(info.param.removed); });

TEST_F(InventoryTest, RemovingANameThatIsNotInTheBarDoesNothing) {
  take("rect1");
  game().removeBarItem("key1");
  EXPECT_EQ(itemCount(), 1);
  EXPECT_TRUE(isInBar("rect1"));
}

TEST_F(InventoryTest, AfterARemovalTheScrolledStripComesBackOneSlotButNotPastZero) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2", "paper1", "tor1"});
  for (auto [scrolled, after] : {std::pair{-250.0, -150.0}, std::pair{-40.0, 0.0}}) {
    strip().set("vx", scrolled);
    game().removeBarItem(game().barItems.back()->name());
    h.advance(500);
    EXPECT_DOUBLE_EQ(strip().get("vx"), scrolled) << "not before 501 ms";
    h.advance(1);
    EXPECT_DOUBLE_EQ(strip().get("vx"), after) << "scrolled by " << -scrolled;
  }
}

TEST_F(InventoryTest, AHeldArrowScrollsTheTargetWithinTheBoundForTheItemCount) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2", "paper1"});  // 6 items, 4 shown
  auto& left = h.get("invMc.Lbtn");
  auto& right = h.get("invMc.Rbtn");

  h.move(h.pointOn(left));
  EXPECT_EQ(left.filters(), game().glowFilters);
  h.frames(3);
  EXPECT_DOUBLE_EQ(strip().get("vx"), -30);
  EXPECT_LT(strip().x(), 0);
  EXPECT_GT(strip().x(), -30) << "the strip eases after its target";
  h.frames(40);
  EXPECT_DOUBLE_EQ(strip().get("vx"), -200) << "6 items, 4 slots";
  EXPECT_NEAR(strip().x(), -200, 1);

  h.move(h.pointOn(right));
  EXPECT_TRUE(left.filters().empty());
  EXPECT_EQ(right.filters(), game().glowFilters);
  h.frames(40);
  EXPECT_DOUBLE_EQ(strip().get("vx"), 0);

  // Let go part way, the strip comes to rest on the next whole slot the way it was going, and
  // stays there off the arrows.
  struct Case {
    const char* arrow;
    double from;
    int frames;
    double rest;
  };
  for (const Case c : {Case{"invMc.Lbtn", 0, 5, -100}, Case{"invMc.Lbtn", -100, 1, -200},
                       Case{"invMc.Rbtn", -200, 3, -100}, Case{"invMc.Rbtn", -100, 9, 0},
                       Case{"invMc.Lbtn", -100, 30, -200}}) {
    SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
    strip().set("vx", c.from);
    h.frames(60);
    h.move(h.pointOn(h.get(c.arrow)));
    h.frames(c.frames);
    h.move({400, 200});
    EXPECT_DOUBLE_EQ(strip().get("vx"), c.rest);
    h.frames(60);
    EXPECT_NEAR(strip().x(), c.rest, 1);
    // Every item stands whole in a slot or wholly out of view.
    const Rect view = h.get("invMc.slots").stageBounds();
    for (const char* item : {"rect1", "rect2", "rect3", "round1", "round2", "paper1"}) {
      const Rect box = inBar(item).stageBounds();
      const bool inside = box.x >= view.x && box.right() <= view.right();
      const bool outside = box.right() <= view.x || box.x >= view.right();
      EXPECT_TRUE(inside || outside) << item << " cut at the view's edge";
    }
  }
}

// With more items than slots, the arrow that brings the rest in says how many lie beyond; the
// strip shows and takes presses only between the arrows, clear of their rims.
TEST_F(InventoryTest, TheArrowThatBringsInHiddenItemsCountsThemAndTheStripStopsShortOfTheArrows) {
  auto& left = h.get("invMc.Lbtn");
  auto& right = h.get("invMc.Rbtn");
  auto sign = [&](DisplayObject& arrow) -> std::string {
    auto& more = h.get("more", &arrow);
    return more.visible() ? h.as<TextField>("more.count", &arrow).text() : "";
  };
  takeAll({"rect1", "rect2", "rect3", "round1"});
  h.frames(1);
  EXPECT_EQ(sign(left), "") << "four items, four slots";
  EXPECT_EQ(sign(right), "");
  takeAll({"round2", "paper1"});
  h.frames(1);
  EXPECT_EQ(sign(left), "2") << "the two oldest lie right of the view";
  EXPECT_EQ(sign(right), "");

  h.move(h.pointOn(left));
  h.frames(60);
  h.move({400, 200});
  EXPECT_EQ(sign(left), "");
  EXPECT_EQ(sign(right), "2") << "now the two newest lie left of it";

  // Half a slot back, as while the strip eases: the items cut in two at either end count as in
  // view.
  strip().set("vx", -150);
  h.frames(60);
  EXPECT_EQ(sign(left), "");
  EXPECT_EQ(sign(right), "1");

  const Rect view = h.get("invMc.slots").stageBounds();
  EXPECT_GE(view.x, left.stageBounds().x + left.stageBounds().w + 4);
  EXPECT_LE(view.x + view.w, right.stageBounds().x - 4);
  // An item half out of view is cut at the view's edge and is pressed only inside it.
  auto& cut = inBar("rect1");
  const Rect box = cut.stageBounds();
  ASSERT_LT(box.x, view.x + view.w);
  ASSERT_GT(box.x + box.w, view.x + view.w);
  auto hits = [&](double x) {
    for (const DisplayObject* o = h.rt().hitTest({x, box.y + box.h / 2}); o; o = o->parent())
      if (o == &cut) return true;
    return false;
  };
  EXPECT_FALSE(hits(view.x + view.w + 2));
  EXPECT_TRUE(hits(view.x + view.w - 2));
}

TEST_F(InventoryTest, WithNoMoreItemsThanSlotsTheArrowsGlowButTheStripStays) {
  takeAll({"rect1", "rect2", "rect3", "round1"});
  auto& left = h.get("invMc.Lbtn");
  h.move(h.pointOn(left));
  h.frames(10);
  EXPECT_EQ(left.filters(), game().glowFilters);
  EXPECT_DOUBLE_EQ(strip().get("vx"), 0);
  EXPECT_DOUBLE_EQ(strip().x(), 0);
}

// A finger lifted after a tap leaves the pointer where it was: an item that slides under it
// there (the bar closing a gap) was not pointed at and is not lit, so that nothing looks
// selected that is not.
TEST_F(InventoryTest, AnItemSlidingUnderARestingPointerIsNotLit) {
  takeAll({"rect1", "rect2", "rect3"});
  const Point slot1 = inBar("rect3").stageBounds().center();
  h.move(slot1);
  EXPECT_EQ(inBar("rect3").filters(), game().glowFilters) << "pointed at";
  game().removeBarItem("rect3");
  for (int i = 0; i < 4; ++i) {
    h.advance(200);
    EXPECT_TRUE(inBar("rect2").filters().empty()) << "at " << (i + 1) * 200 << " ms";
  }
  ASSERT_TRUE(inBar("rect2").stageBounds().contains(slot1));
  EXPECT_EQ(game().selectedItem, nullptr);
  // Pointed at again, it lights.
  h.move({400, 200});
  h.move(slot1);
  EXPECT_EQ(inBar("rect2").filters(), game().glowFilters);
}

TEST_F(InventoryTest, HoveringABarItemGlowsIt) {
  take("rect1");
  auto& rect1 = inBar("rect1");
  h.move({400, 200});
  h.move(h.pointOn(rect1));
  EXPECT_EQ(rect1.filters(), game().glowFilters);
  h.move({400, 200});
  EXPECT_TRUE(rect1.filters().empty());
}

// A press on a slot takes the item bound for it while the item is still sliding there (the bar
// closing a gap, or easing after a scroll): a tap right after a use is not lost between items.
TEST_F(InventoryTest, APressOnASlotTakesTheItemSlidingIntoIt) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2"});
  const Point slot1 = inBar("round2").stageBounds().center();
  const Point slot2 = inBar("round1").stageBounds().center();
  struct Case {
    const char* removed;
    Point at;
    double afterMs;
    const char* taken;
  };
  // round2 in slot 1 goes: round1 slides from slot 2 into it; then rect3 from slot 2 after
  // round1 went; a press on the emptied last slot takes nothing.
  for (const Case c : {Case{"round2", slot1, 100, "round1"}, Case{"round1", slot1, 60, "rect3"},
                       Case{"rect2", slot2, 120, "rect1"}}) {
    SCOPED_TRACE(c.removed);
    game().removeBarItem(c.removed);
    h.advance(c.afterMs);
    ASSERT_FALSE(inBar(c.taken).stageBounds().contains(c.at)) << "still on its way";
    h.click(c.at);
    ASSERT_NE(game().selectedItem, nullptr) << "the press was taken";
    EXPECT_EQ(game().selectedItem->name(), c.taken);
    h.click(c.at);
    EXPECT_EQ(game().selectedItem, nullptr) << "a second tap puts it down";
    h.advance(600);
  }
  // Only rect3 and rect1 are left, in slots 1 and 2: slot 3 holds nothing to take.
  h.click({slot2.x + 100, slot2.y});
  EXPECT_EQ(game().selectedItem, nullptr);
  EXPECT_FALSE(game().dragging);
}

TEST_F(InventoryTest, ItemsScrolledOutOfTheVisibleSlotsCannotBePressed) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2"});
  EXPECT_FALSE(h.reachable(inBar("rect1"))) << "the fifth slot is masked out";
  EXPECT_TRUE(h.reachable(inBar("rect2")));
}

// The second fixture game shows six slots, as one of the games does.
class SixSlotTest : public PlayTest {
 protected:
  SixSlotTest() : PlayTest("Game2") {}
};

TEST_F(SixSlotTest, TheScrollBoundAndTheVisibleSlotsFollowTheGamesSlotCount) {
  takeAll({"rect1", "rect2", "rect3", "round1", "round2", "paper1"});
  auto& left = h.get("invMc.Lbtn");
  h.move(h.pointOn(left));
  h.frames(10);
  EXPECT_DOUBLE_EQ(strip().get("vx"), 0) << "six items fit in six slots";
  h.move({400, 200});
  takeAll({"tor1", "ball1"});
  EXPECT_TRUE(h.reachable(inBar("rect3"))) << "the sixth slot";
  EXPECT_FALSE(h.reachable(inBar("rect2"))) << "the seventh";
  h.move(h.pointOn(left));
  h.frames(40);
  EXPECT_DOUBLE_EQ(strip().get("vx"), -200);
}

}  // namespace
}  // namespace lw::engine::test
