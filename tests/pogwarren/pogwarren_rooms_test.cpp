// What the rooms draw of their objects, from the flag store as it stands when a room is entered:
// each case sets the flags a stretch of play would leave and enters the room.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/decor.h"
#include "engine/play_controls.h"
#include "platform/stage.h"
#include "pogwarren_play.h"

namespace pogwarren::test {
namespace {

TEST_F(Pogwarren, RoomsDrawEachObjectAsTheStoreSaysItStands) {
  struct Case {
    const char* what;
    std::vector<const char*> flags;
    int room, hotspot;
    std::set<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"a new play", {}, 1, 1, {"obj/chest.svg"}},
      {"the chest open and emptied", {"coloropen2", "num3Taken"}, 1, 1, {"obj/chest_open.svg"}},
      // Each clue is in its room from the start under a cover (the sampler's cloth, the light on
      // the glass, the almanac shut), and reads there only once its clue flag is set.
      {"the sampler not yet read", {}, 1, 6, {"obj/sampler.svg"}},
      {"the sampler read", {"clueseen1"}, 1, 6, {"obj/sampler_read.svg"}},
      {"the jars not yet read", {}, 2, 13, {"obj/jars.svg"}},
      {"the jars read", {"clueseen6"}, 2, 13, {"obj/jars_read.svg"}},
      {"the window not yet looked at", {}, 3, 23, {"obj/window.svg"}},
      {"the window looked at", {"clueseen3"}, 3, 23, {"obj/window_read.svg"}},
      {"the almanac not yet read", {}, 3, 25, {"obj/almanac.svg"}},
      {"the almanac read", {"clueseen7"}, 3, 25, {"obj/almanac_read.svg"}},
      {"the moon box open, its slate in its hollow", {"coloropen3"}, 3, 20, {"obj/moonbox_open.svg", "item/num4.svg"}},
      {"two tiles placed", {"rect1Hitted", "rect3Hitted"}, 2, 11,
       {"obj/tileboard.svg", "obj/tileboard_rect1.svg", "obj/tileboard_rect3.svg"}},
      {"the tile board full: lifted away with its tiles, its slate waiting",
       {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}, 2, 11,
       {"obj/tileboard_open.svg", "item/num1.svg"}},
      {"the slate taken", {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted", "num1Taken"}, 2, 11,
       {"obj/tileboard_open.svg"}},
      {"the strongbox open, its paper still in it", {"coloropen1"}, 1, 5,
       {"obj/strongbox_open.svg", "item/paper1.svg"}},
      {"the strongbox emptied", {"coloropen1", "paper1Taken"}, 1, 5, {"obj/strongbox_open.svg"}},
      {"the portrait seen near", {"clueseen5"}, 2, 12, {"obj/portrait_read.svg"}},
      {"three numbers in", {"num1Hitted", "num2Hitted", "num4Hitted"}, 3, 19,
       {"obj/numberboard.svg", "obj/numberboard_num1.svg", "obj/numberboard_num2.svg", "obj/numberboard_num4.svg"}},
      {"four numbers in: the shutter loose, no pictures yet",
       {"num1Hitted", "num2Hitted", "num3Hitted", "num4Hitted"}, 3, 19,
       {"obj/numberboard_ajar.svg", "obj/numberboard_num1.svg", "obj/numberboard_num2.svg", "obj/numberboard_num3.svg",
        "obj/numberboard_num4.svg"}},
      {"the board seen complete",
       {"num1Hitted", "num2Hitted", "num3Hitted", "num4Hitted", "clueseen4"}, 3, 19,
       {"obj/numberboard_done.svg", "obj/numberboard_num1.svg", "obj/numberboard_num2.svg", "obj/numberboard_num3.svg",
        "obj/numberboard_num4.svg"}},
      {"the roots parted", {"key1Hitted"}, 3, 21, {"obj/rootgate_parted.svg"}},
      {"the slab risen", {"key1Hitted", "stick3Hitted", "clueseen8"}, 3, 21, {"obj/rootgate_done.svg"}},
  };
  play();
  for (const Case& c : cases) {
    for (const auto& name : game().Var.names())
      if (game().Var.typeOf(name) == lw::engine::VarStore::Type::Boolean && name != "cubvar")
        game().Var.flag(name) = false;
    for (const char* f : c.flags) game().Var.flag(f) = true;
    go(c.room);
    const auto& spot = inScene("hit" + std::to_string(c.hotspot));
    EXPECT_EQ(shownIn(spot), c.shown) << c.what;
    // What the room shows changes nothing of what the hotspot opens.
    h.click(spot.stageBounds().center());
    EXPECT_EQ(scene(), "p" + std::to_string(kRooms[std::size_t(c.room - 1)][std::size_t(
                                c.hotspot - kFirstHotspot[std::size_t(c.room - 1)])]))
        << c.what;
  }
}

// What hangs on the rooms' walls and looks as if it might do something holds nothing: a tap on it
// answers "nothing here" and leaves the play in its room, and none of it hangs under a control,
// where the tap would meet the control instead.
TEST_F(Pogwarren, WallDecorAnswersATapWithNothingAndHangsClearOfTheControls) {
  struct Decor {
    int room;
    const char* name;
  };
  const Decor decor[] = {{1, "lantern"},  {1, "herbs1"},   {1, "herbs2"},
                         {2, "carrots1"}, {2, "carrots2"}, {2, "carrots3"}, {2, "dresserdoor"},
                         {3, "lamp"}};
  play();
  for (const Decor& d : decor) {
    SCOPED_TRACE(d.name);
    go(d.room);
    auto& piece = inScene(d.name);
    for (const lw::Rect& c : lw::test::controlsOverRoom(d.room)) EXPECT_FALSE(piece.stageBounds().overlaps(c)) << "under a control";
    const auto from = mark();
    h.click(piece);
    settle();
    const auto sounds = h.played(from);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
    EXPECT_EQ(scene(), "p" + std::to_string(d.room)) << "the tap opened something";
  }
}

// The room and the sampler near tell one story in one order: the cloth hangs over the digits in
// the hall; the first look near shows it hanging, then rolls it up (that look sets the clue
// flag); from then on the hall and the close-up both show it rolled.
TEST_F(Pogwarren, TheSamplersClothRollsUpAtTheFirstLookAndStaysRolled) {
  play();
  go(1);
  EXPECT_EQ(shownIn(inScene("hit6")), std::set<std::string>{"obj/sampler.svg"});
  go(15);
  EXPECT_TRUE(game().Var.flag("clueseen1"));
  EXPECT_TRUE(inScene("cloth.hanging").visible()) << "the first look begins with the cloth hanging";
  h.advance(1500);
  EXPECT_FALSE(inScene("cloth.hanging").visible()) << "rolled up";
  EXPECT_TRUE(inScene("cloth.roll").visible());
  go(1);
  EXPECT_EQ(shownIn(inScene("hit6")), std::set<std::string>{"obj/sampler_read.svg"});
  go(15);
  EXPECT_FALSE(inScene("cloth.hanging").visible()) << "a later look finds it rolled, as the hall shows it";
}

// What a close-up shows that holds nothing more (the crate once its tile is gone, the pot under
// its pebble, the shut front door before the ring) answers a tap with "nothing here" and leaves
// the play where it was; the item lying on it is still taken with a tap.
TEST_F(Pogwarren, CloseUpObjectsAnswerATapWithNothing) {
  struct Case {
    int scene;
    const char* object;
    const char* takenFirst;  // the item taken off it before the tap, or empty
    const char* takenAfter;  // the item still to be taken after it, or empty
  };
  const Case cases[] = {
      {5, "scenery", "rect1", ""},
      {12, "scenery", "", "round3"},
      {12, "scenery", "", ""},        // the pot once its star pebble is taken (the case before)
      {7, "scenery", "rect3", ""},    // the sack once its tag is taken
      {30, "anim5.leaf", "", ""},
  };
  play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    go(c.scene);
    if (*c.takenFirst) take(c.takenFirst);
    auto& piece = inScene(c.object);
    const auto from = mark();
    // A corner of the object, away from any item lying on its middle.
    const auto box = piece.stageBounds();
    h.click({box.x + box.w * 0.12, box.y + box.h * 0.6});
    settle();
    const auto sounds = h.played(from);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
    EXPECT_EQ(scene(), "p" + std::to_string(c.scene));
    if (*c.takenAfter) {
      take(c.takenAfter);
      EXPECT_TRUE(inBar(c.takenAfter));
    }
  }
}

}  // namespace
}  // namespace pogwarren::test
