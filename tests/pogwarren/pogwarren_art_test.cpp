// Every picture Pogwarren shows is shipped, and every picture it ships is shown somewhere: each
// screen and scene, and each frame of every clip on it, is visited and its art collected.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "pogwarren_play.h"

namespace pogwarren::test {
namespace {

void collectArt(const lw::DisplayObject& o, std::set<std::string>& out) {
  if (auto* art = dynamic_cast<const lw::Art*>(&o)) out.insert(art->symbol());
  if (auto* c = dynamic_cast<const lw::Container*>(&o)) {
    for (auto& k : c->children()) collectArt(*k, out);
  }
}

// Every clip under `o` with more than one frame (puzzles, openings, dials), outside the bar.
void timelines(lw::DisplayObject& o, std::vector<std::shared_ptr<lw::Clip>>& out) {
  if (auto* c = dynamic_cast<lw::Container*>(&o)) {
    for (auto& k : c->children()) {
      if (k->name() == "invMc") continue;
      if (auto clip = std::dynamic_pointer_cast<lw::Clip>(k); clip && clip->totalFrames() > 1) out.push_back(clip);
      timelines(*k, out);
    }
  }
}

TEST_F(Pogwarren, EveryPictureShownIsShippedAndEveryShippedPictureIsShown) {
  std::set<std::string> shown;
  collectArt(game(), shown);  // the title
  play();
  for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                27, 28, 29, 30, 32, 33, 34}) {
    game().stopAt("p" + std::to_string(n));
    std::vector<std::shared_ptr<lw::Clip>> clips;
    timelines(game(), clips);
    collectArt(game(), shown);
    // Inner clips first: an opening lock takes its dials off the frame.
    std::reverse(clips.begin(), clips.end());
    for (auto& clip : clips) {
      for (int f = 1; f <= clip->totalFrames(); ++f) {
        if (!clip->onStage()) break;
        clip->stopAt(f);
        collectArt(*clip, shown);
      }
    }
  }
  game().stopAt("start");
  collectArt(game(), shown);
  game().goverFunc();
  collectArt(game(), shown);

  const std::string assets = Harness::binDir() + "/assets/";
  std::set<std::string> ours;
  for (const auto& s : shown) {
    EXPECT_TRUE(std::filesystem::exists(assets + s)) << s << " is shown but not shipped";
    if (s.rfind("pogwarren/", 0) == 0) ours.insert(s);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets + "pogwarren")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = "pogwarren/" + std::filesystem::relative(entry.path(), assets + "pogwarren").string();
    EXPECT_TRUE(ours.count(name)) << name << " is shipped but never shown";
  }
}

}  // namespace
}  // namespace pogwarren::test
