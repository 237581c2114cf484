// Every picture Pogwarren shows is shipped, and every picture it ships is shown somewhere: each
// screen and scene, and each frame of every clip on it, is visited and its art collected.

#include <filesystem>
#include <set>

#include "harness/art_survey.h"
#include "pogwarren_play.h"

namespace pogwarren::test {
namespace {

using lw::test::collectArt;
using lw::test::collectArtOfScenes;
using lw::test::expectShipped;

TEST_F(Pogwarren, EveryPictureShownIsShippedAndEveryShippedPictureIsShown) {
  std::set<std::string> shown;
  collectArt(game(), shown);  // the title
  play();
  collectArtOfScenes(game(),
                     {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                      27, 28, 29, 30, 32, 33, 34},
                     shown);
  // The pictures an item shows while a flag is set (the bundle untied), which the engine puts in.
  for (const auto& look : game().config().hand.itemLooks) shown.insert(look.symbol);

  const std::set<std::string> ours = expectShipped(shown, "pogwarren");
  const std::string assets = Harness::binDir() + "/assets/";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets + "pogwarren")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = "pogwarren/" + std::filesystem::relative(entry.path(), assets + "pogwarren").string();
    EXPECT_TRUE(ours.count(name)) << name << " is shipped but never shown";
  }
}

}  // namespace
}  // namespace pogwarren::test
