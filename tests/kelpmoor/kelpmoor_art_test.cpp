// Every picture Kelpmoor shows is shipped, and every picture it ships is shown somewhere: each
// screen and scene, and each frame of every puzzle clip on it, is visited and its art collected.

#include <filesystem>
#include <set>

#include "harness/art_survey.h"
#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

using lw::test::collectArt;
using lw::test::collectArtOfScenes;
using lw::test::expectShipped;

TEST_F(Kelpmoor, EveryPictureShownIsShippedAndEveryShippedPictureIsShown) {
  std::set<std::string> shown;
  collectArt(game(), shown);  // the title
  play();
  collectArtOfScenes(game(),
                     {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                      27, 28, 29, 30, 31, 32, 33, 36, 37},
                     shown);
  // The kelp shed between: the crate's lid looked at with the board still in the crate, and the
  // board gone from the crate with the lid not looked at, in the room and close.
  game().Var.flag("clueseen1") = true;
  collectArtOfScenes(game(), {3}, shown);
  game().Var.flag("clueseen1") = false;
  game().Var.flag("num1Hitted") = true;
  collectArtOfScenes(game(), {3, 5}, shown);
  // The net loft with the hatch's four pegs in, before the hammer.
  for (int n = 1; n <= 4; ++n) game().Var.flag("stick" + std::to_string(n) + "Hitted") = true;
  collectArtOfScenes(game(), {2}, shown);
  // The rooms as they stand once everything in them is solved.
  for (const std::string& f : game().config().var.booleans()) game().Var.flag(f) = true;
  collectArtOfScenes(game(), {1, 2, 3}, shown);

  const std::set<std::string> ours = expectShipped(shown, "kelpmoor");
  // The pictures of the source tree: a build's copy may still hold pictures removed since.
  for (const auto& entry : std::filesystem::directory_iterator(KELPMOOR_ART_DIR)) {
    const std::string name = "kelpmoor/" + entry.path().filename().string();
    EXPECT_TRUE(ours.count(name)) << name << " is shipped but never shown";
  }
}

}  // namespace
}  // namespace kelpmoor::test
