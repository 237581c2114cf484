// Tap-or-drag: a tap on a bar item selects it, and the next tap on the scene is resolved as a
// drop of the item there would be.

#include <cmath>
#include <map>

#include "engine/decor.h"
#include "engine/play_controls.h"
#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using namespace fixture;

class TapUseTest : public PlayTest {
 protected:
  // A tap on a bar item: press and release where it stands.
  void tapItem(std::string_view item) { h.click(inBar(item)); }
  // A tap on a scene object, through whatever lies over it.
  void tapOn(std::string_view target) {
    const Point at = inScene(target).stageBounds().center();
    h.press(at);
    h.release(at);
  }
  // Uses a bar item on a target one way or the other.
  void useBy(bool tapping, std::string_view item, std::string_view target) {
    if (tapping) {
      tapItem(item);
      ASSERT_EQ(game().selectedItem.get(), &inBar(item));
      tapOn(target);
    } else {
      dropOn(item, target);
    }
  }
  bool layerShown() const { return h.get("useLayer").visible(); }

  // What a use leaves behind: the game's flags and numbers, the sounds, the bar.
  struct Outcome {
    std::map<std::string, std::string> store;
    std::vector<std::string> sounds;
    std::vector<std::string> bar;
    int targetFrame = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
  };
  Outcome outcome(std::size_t from, std::string_view target) {
    Outcome o;
    for (const auto& name : game().Var.names()) {
      const auto type = *game().Var.typeOf(name);
      if (type == VarStore::Type::Boolean) o.store[name] = game().Var.flag(name) ? "1" : "0";
      if (type == VarStore::Type::Number) o.store[name] = std::to_string(game().Var.number(name));
    }
    o.sounds = h.played(from);
    for (std::size_t i = 1; i < game().barItems.size(); ++i)
      o.bar.push_back(game().barItems[i]->name());
    o.targetFrame = clip(target).currentFrame();
    return o;
  }
};

TEST_F(TapUseTest, ATapSelectsTheItemAndATapOnItLetsItGo) {
  take("rect1");
  enter(kBoard);
  auto& rect1 = inBar("rect1");
  const auto from = mark();
  tapItem("rect1");
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"catch"})) << "no failure for a tap";
  EXPECT_EQ(game().selectedItem.get(), &rect1);
  EXPECT_EQ(rect1.parent(), &strip());
  EXPECT_DOUBLE_EQ(rect1.x(), rect1.get("vx"));
  EXPECT_FALSE(game().dragging);
  ASSERT_EQ(rect1.filters().size(), 1u);
  const Filter look = rect1.filters()[0];
  // The hover's glow comes and goes; the selection's look stays.
  h.move({400, 60});
  h.move(rect1.stageBounds().center());
  h.move({400, 60});
  ASSERT_EQ(rect1.filters().size(), 1u);
  EXPECT_EQ(rect1.filters()[0], look);
  EXPECT_TRUE(layerShown());

  tapItem("rect1");
  EXPECT_EQ(game().selectedItem, nullptr);
  EXPECT_FALSE(layerShown());
  EXPECT_TRUE(isInBar("rect1"));
  EXPECT_FALSE(flag("rect1Hitted"));
}

// The same uses, once dragged and once tapped, leave the same game, sounds and bar.
TEST_F(TapUseTest, TapThenTapDoesWhatTheDropDoes) {
  struct Use {
    std::string item, target;
  };
  struct Case {
    const char* what;
    int scene;
    std::vector<std::string> take;
    std::vector<Use> uses;
  };
  const Case cases[] = {
      {"counted pieces completing a slot board", kBoard, {"rect1", "rect2", "rect3"},
       {{"rect2", "anim1"}, {"rect1", "anim1"}, {"rect3", "anim1"}}},
      {"a board that waits, then a single use on it", kStaged, {"round1", "round2", "tor1"},
       {{"round1", "anim3"}, {"tor1", "anim3"}, {"round2", "anim3"}, {"tor1", "anim3"}}},
  };
  for (const Case& c : cases) {
    std::vector<Outcome> ways;
    for (bool tapping : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (tapping ? ", tapped" : ", dragged"));
      game().endGame();
      settle();
      playAgain();
      settle();
      for (const auto& item : c.take) take(item);
      enter(c.scene);
      const auto from = mark();
      for (const Use& u : c.uses) {
        useBy(tapping, u.item, u.target);
        EXPECT_EQ(game().selectedItem, nullptr) << "a use ends the selection";
        h.advance(600);
      }
      h.advance(4000);
      ways.push_back(outcome(from, c.uses.back().target));
      for (const Use& u : c.uses) EXPECT_EQ(ways.back().store[u.item + "Hitted"], "1") << u.item;
    }
    EXPECT_EQ(ways[0], ways[1]) << c.what;
  }
}

TEST_F(TapUseTest, ATapThatFitsNothingFailsVisiblyAndTouchesNothingUnderIt) {
  take("rect1");
  enter(kShelf);
  auto& rect1 = inBar("rect1");
  tapItem("rect1");
  const auto from = mark();
  // Over a pick-up that a plain tap would take.
  tapOn("round1");
  EXPECT_EQ(h.played(from), (std::vector<std::string>{"dropfail"}));
  EXPECT_FALSE(flag("round1Taken"));
  EXPECT_EQ(game().selectedItem, nullptr);
  EXPECT_FALSE(layerShown());
  EXPECT_EQ(rect1.parent(), &strip());
  EXPECT_TRUE(wiggling(rect1)) << "the item shakes in its slot";
  h.advance(kFailedUseSeconds * 1000 + 40);
  EXPECT_DOUBLE_EQ(rect1.x(), rect1.get("vx"));
  // The pick-up answers the next tap as before.
  tapOn("round1");
  h.advance(501);
  EXPECT_TRUE(isInBar("round1"));
}

// A use that fits nothing says so in words by where it was tried, tapped or dragged, long
// enough to be read when the player looks back from the bar.
TEST_F(TapUseTest, AUseThatFitsNothingSaysSoByTheTargetTappedOrDragged) {
  take("rect1");
  enter(kShelf);
  const Point target = inScene("round1").stageBounds().center();
  for (bool tapping : {true, false}) {
    SCOPED_TRACE(tapping ? "tapped" : "dragged");
    if (tapping) {
      tapItem("rect1");
      tapOn("round1");
    } else {
      h.drag(inBar("rect1"), target);
    }
    auto& caption = h.get("captionMc");
    h.advance(600);
    ASSERT_TRUE(caption.visible());
    EXPECT_DOUBLE_EQ(caption.alpha(), 1.0);
    EXPECT_EQ(h.as<TextField>("captionMc.words").text(), kRefusedCaption);
    const Rect box = caption.stageBounds();
    EXPECT_LT(std::hypot(box.center().x - target.x, box.center().y - target.y), 160);
    EXPECT_TRUE(controls::clearOf(box, SceneKind::CloseUp));
    // Still plain when a player looks up from the bar a second and a quarter later.
    h.advance(650);
    EXPECT_DOUBLE_EQ(caption.alpha(), 1.0);
    h.advance(kCaptionSeconds * 1000 - 1250 + 40);
    EXPECT_FALSE(caption.visible()) << "gone after its time";
  }
  // A use that fits says nothing.
  take("rect2");
  enter(kBoard);
  dropOn("rect2", "anim1");
  h.advance(600);
  EXPECT_FALSE(h.get("captionMc").visible());
}

// Where a caption stands: above the press where that is clear, else the nearest clear place,
// never under a control or the band, and at least 8 px inside the stage's edges (a tap near
// each edge, as by a pot at the stage's right).
TEST_F(TapUseTest, ACaptionStandsClearOfTheControlsWhereverThePressWas) {
  const Point presses[] = {{400, 300}, {300, 60},  {20, 20},  {790, 470}, {760, 250},
                           {150, 120}, {797, 300}, {3, 300},  {400, 477}, {600, 42},
                           {690, 200}, {120, 380}, {795, 45}, {5, 395}};
  for (const Point at : presses) {
    const Rect box = GameTimeline::captionBox(at, 274);
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    EXPECT_GE(box.x, 8);
    EXPECT_LE(box.right(), stage::kWidth - 8);
    EXPECT_GE(box.y, stage::kBannerBand.bottom() + 8) << "well below the banner band";
    EXPECT_LE(box.bottom(), stage::kHeight - 8);
    for (SceneKind kind : {SceneKind::Room, SceneKind::CloseUp, SceneKind::Zoom})
      EXPECT_TRUE(controls::clearOf(box, kind, {true, true}));
    EXPECT_LT(std::hypot(box.center().x - at.x, box.center().y - at.y), 260);
  }
  const Rect open = GameTimeline::captionBox({400, 300}, 260);
  EXPECT_DOUBLE_EQ(open.center().x, 400);
  EXPECT_LT(open.bottom(), 300) << "above the finger";
  // Told what it is about (a row of dials, a grid of them), it stands above or below that,
  // never on it, and still clear of everything else.
  const Rect things[] = {Rect::of(250, 180, 360, 80), Rect::of(240, 120, 420, 220)};
  for (const Rect& about : things) {
    for (const Point at : {Point{290, 220}, Point{560, 220}, Point{420, 100}}) {
      const Rect box = GameTimeline::captionBox(at, 300, about);
      SCOPED_TRACE(std::to_string(about.h) + " at " + std::to_string(at.x));
      EXPECT_FALSE(box.overlaps(about));
      EXPECT_TRUE(box.bottom() <= about.y || box.y >= about.bottom()) << "above or below";
      EXPECT_TRUE(controls::clearOf(box, SceneKind::CloseUp));
      EXPECT_GE(box.y, stage::kBannerBand.bottom() + 8);
    }
  }
}

TEST_F(TapUseTest, AMissedDragShakesTheItemAndAnItemSlidingAwayKeepsItsNewSlot) {
  takeAll({"rect1", "rect2"});
  auto& rect1 = inBar("rect1");
  h.drag(rect1, Point{650, 150});
  EXPECT_TRUE(wiggling(rect1));
  // rect2 is used while rect1 still shakes: rect1 slides into the freed slot and stays there.
  const double before = rect1.get("vx");
  enter(kBoard);
  dropOn("rect2", "anim1");
  h.advance(1000);
  EXPECT_DOUBLE_EQ(rect1.get("vx"), before - 100);
  EXPECT_DOUBLE_EQ(rect1.x(), rect1.get("vx"));
}

TEST_F(TapUseTest, ControlsKeepTheSelection) {
  takeAll({"rect1", "paper1"});
  enter(kBoard);
  tapItem("rect1");
  auto& selected = inBar("rect1");
  // The menu button and the panel it drops lie above the layer.
  h.click("walkthrough");
  h.advance(1100);
  h.click("walkBg.closeBtn");
  h.advance(600);
  EXPECT_EQ(game().selectedItem.get(), &selected);
  // The arrows lead on; the selection goes along.
  enter(5);
  h.click("back_btn");
  ASSERT_EQ(game().currentLabel(), "p1");
  h.click("right_btn");
  ASSERT_EQ(game().currentLabel(), "p2");
  EXPECT_EQ(game().selectedItem.get(), &selected);
  EXPECT_TRUE(layerShown());
  EXPECT_FALSE(flag("rect1Hitted"));
}

TEST_F(TapUseTest, ZoomItemsStillOpenTheirWindowAndItsCloseButtonStillCloses) {
  takeAll({"rect1", "paper1"});
  h.click(inBar("paper1"));
  ASSERT_EQ(game().currentLabel(), "p" + std::to_string(kPaperZoom));
  EXPECT_EQ(game().selectedItem, nullptr) << "opening a window selects nothing";
  tapItem("rect1");
  ASSERT_NE(game().selectedItem, nullptr);
  const auto from = mark();
  tapOn("closebtn");
  EXPECT_EQ(game().currentLabel(), "p" + std::to_string(kShelf));
  EXPECT_EQ(plays("dropfail", from), 0);
  EXPECT_EQ(game().selectedItem.get(), &inBar("rect1"));
}

TEST_F(TapUseTest, ASelectedItemTakenAwayOrAPlayEndedLeavesNoSelection) {
  takeAll({"rect1", "rect2"});
  tapItem("rect1");
  game().removeBarItem("rect1");
  EXPECT_EQ(game().selectedItem, nullptr);
  EXPECT_FALSE(layerShown());
  tapItem("rect2");
  endPlay();
  EXPECT_EQ(game().selectedItem, nullptr);
  playAgain();
  settle();
  EXPECT_FALSE(layerShown());
}

// The contrast of two colours as readability is measured (1 .. 21), pinned on pairs whose
// figures are known, and the label a caption's words stand on reaching 4.5 whatever the panel.
TEST(CaptionContrast, KnownPairsAndALabelThatAlwaysReads) {
  struct Pair {
    std::uint32_t a, b;
    double ratio;
  };
  for (const Pair& p : {Pair{0xFFFFFF, 0x000000, 21.0}, Pair{0x777777, 0xFFFFFF, 4.48},
                        Pair{0x3366CC, 0x3366CC, 1.0}, Pair{0xFF0000, 0xFFFFFF, 4.0}}) {
    EXPECT_NEAR(contrastRatio(p.a, p.b), p.ratio, 0.01) << std::hex << p.a << " on " << p.b;
    EXPECT_DOUBLE_EQ(contrastRatio(p.a, p.b), contrastRatio(p.b, p.a));
  }
  for (std::uint32_t panel : {0x2F4A3C, 0x8A6A3A, 0xC9B48A, 0x777777})
    for (std::uint32_t text : {0xFFF6E0, 0x1E1408})
      EXPECT_GE(contrastRatio(text, captionPlate(panel, text)), 4.5)
          << std::hex << text << " on " << panel;
}

}  // namespace
}  // namespace lw::engine::test
