// What a bar item's picture says: the sign of an item that opens a view of its own, and the
// other picture an item shows while a flag of the game's look table is set.

#include "play_test_support.h"

namespace lw::engine::test {
namespace {

using namespace fixture;

class ItemLookTest : public PlayTest {
 protected:
  // The sign of an item's view in the bar, or nullptr when none was ever shown for it.
  DisplayObject* sign(std::string_view item) const {
    return h.find("invMc.looks.look_" + std::string(item));
  }
  bool signShown(std::string_view item) const {
    auto* s = sign(item);
    return s && s->visible();
  }
  // The picture an item clip shows: the card of the look table, or its own.
  bool showsCard(const DisplayObject& item) const {
    auto* card = dynamic_cast<const Art*>(h.find("flagLook", &item));
    auto* own = h.find("pic", &item);
    const bool card_ = card && card->visible() && card->symbol() == "fixture/card.svg";
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(own && own->visible(), !card_) << "one picture at a time";
    return card_;
  }
};

TEST_F(ItemLookTest, AnItemWithAViewCarriesTheSignOnItsSlotAndOnlyWhereItOpensTheView) {
  takeAll({"rect1", "paper1"});
  h.frames(2);
  ASSERT_TRUE(signShown("paper1"));
  EXPECT_FALSE(signShown("rect1")) << "rect1 opens no view";
  const Rect mark = sign("paper1")->stageBounds();
  const Rect slot = inBar("paper1").stageBounds();
  EXPECT_TRUE(mark.overlaps(slot)) << "on its own slot";
  EXPECT_FALSE(mark.overlaps(inBar("rect1").stageBounds()));
  EXPECT_LE(mark.w, 26);
  // The sign takes no press: a tap on it opens the view.
  h.click(mark.center());
  ASSERT_EQ(game().currentLabel(), "p" + std::to_string(kPaperZoom));
  h.frames(2);
  EXPECT_FALSE(signShown("paper1")) << "inside the view no item opens one";
  h.click("closebtn");
  h.frames(2);
  EXPECT_TRUE(signShown("paper1"));
  // Dragged out of its slot, the item leaves its sign behind unseen.
  h.press(inBar("rect1"));
  h.move({400, 200});
  h.frames(2);
  EXPECT_TRUE(signShown("paper1"));
  h.release({400, 200});
}

TEST_F(ItemLookTest, AnItemShowsTheLookTablesPictureWhileItsFlagIsSetInTheSceneAndInTheBar) {
  enter(kShelf);
  auto& lying = inScene("rect2");
  setFlag("rect2Worn");
  h.frames(1);
  EXPECT_TRUE(showsCard(lying)) << "where it lies";
  const Rect before = lying.stageBounds();
  EXPECT_DOUBLE_EQ(before.w, 60) << "in the box of its own picture";

  game().Var.flag("rect2Worn") = false;
  take("rect2");
  h.frames(1);
  auto& filed = inBar("rect2");
  EXPECT_FALSE(showsCard(filed));
  setFlag("rect2Worn");
  h.frames(1);
  EXPECT_TRUE(showsCard(filed)) << "the bar follows the flag";
  EXPECT_NEAR(filed.stageBounds().w, 50, 0.5) << "the slot's size is kept";
  game().Var.flag("rect2Worn") = false;
  h.frames(1);
  EXPECT_FALSE(showsCard(filed)) << "and back";
  // Another item is left alone.
  take("rect1");
  setFlag("rect2Worn");
  h.frames(1);
  EXPECT_EQ(h.find("flagLook", &inBar("rect1")), nullptr);
}

}  // namespace
}  // namespace lw::engine::test
