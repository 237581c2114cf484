// What the rooms draw of their objects, from the flag store as it stands when a room is entered:
// each case sets the flags a stretch of play would leave and enters the room.

#include <set>
#include <string>
#include <vector>

#include "pogwarren_play.h"

namespace pogwarren::test {
namespace {

// The pictures a room's hotspot shows, by symbol.
std::set<std::string> shownIn(const lw::DisplayObject& spot) {
  std::set<std::string> out;
  if (auto* c = dynamic_cast<const lw::Container*>(&spot))
    for (const auto& k : c->children())
      if (auto* art = dynamic_cast<const lw::Art*>(k.get()); art && art->visible())
        out.insert(art->symbol().substr(std::string("pogwarren/obj/").size()));
  return out;
}

TEST_F(Pogwarren, RoomsDrawEachObjectAsTheStoreSaysItStands) {
  struct Case {
    const char* what;
    std::vector<const char*> flags;
    int room, hotspot;
    std::set<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"a new play", {}, 1, 1, {"chest.svg"}},
      {"the chest open", {"coloropen2"}, 1, 1, {"chest_open.svg"}},
      {"the sampler read", {"clueseen1"}, 1, 6, {"sampler_read.svg"}},
      {"two tiles placed", {"rect1Hitted", "rect3Hitted"}, 2, 11,
       {"tileboard.svg", "tileboard_rect1.svg", "tileboard_rect3.svg"}},
      {"the tile board full: lifted away with its tiles",
       {"rect1Hitted", "rect2Hitted", "rect3Hitted", "rect4Hitted"}, 2, 11, {"tileboard_open.svg"}},
      {"the portrait seen near", {"clueseen5"}, 2, 12, {"portrait_read.svg"}},
      {"three numbers in", {"num1Hitted", "num2Hitted", "num4Hitted"}, 3, 19,
       {"numberboard.svg", "numberboard_num1.svg", "numberboard_num2.svg", "numberboard_num4.svg"}},
      {"four numbers in: the shutter loose, no pictures yet",
       {"num1Hitted", "num2Hitted", "num3Hitted", "num4Hitted"}, 3, 19,
       {"numberboard_ajar.svg", "numberboard_num1.svg", "numberboard_num2.svg", "numberboard_num3.svg",
        "numberboard_num4.svg"}},
      {"the board seen complete",
       {"num1Hitted", "num2Hitted", "num3Hitted", "num4Hitted", "clueseen4"}, 3, 19,
       {"numberboard_done.svg", "numberboard_num1.svg", "numberboard_num2.svg", "numberboard_num3.svg",
        "numberboard_num4.svg"}},
      {"the roots parted", {"key1Hitted"}, 3, 21, {"rootgate_parted.svg"}},
      {"the slab risen", {"key1Hitted", "stick3Hitted", "clueseen8"}, 3, 21, {"rootgate_done.svg"}},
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

}  // namespace
}  // namespace pogwarren::test
