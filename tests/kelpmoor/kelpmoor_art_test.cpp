// Every picture Kelpmoor shows is shipped, and every picture it ships is shown somewhere: each
// screen and scene, and each frame of every puzzle clip on it, is visited and its art collected.

#include <algorithm>
#include <filesystem>
#include <set>

#include "kelpmoor_fixture.h"

namespace kelpmoor::test {
namespace {

void collectArt(const lw::DisplayObject& o, std::set<std::string>& out) {
  if (auto* art = dynamic_cast<const lw::Art*>(&o)) out.insert(art->symbol());
  if (auto* c = dynamic_cast<const lw::Container*>(&o)) {
    for (auto& k : c->children()) collectArt(*k, out);
  }
}

// Every clip under `o` with more than one frame, the dials of locks included.
void timelines(lw::DisplayObject& o, std::vector<std::shared_ptr<lw::Clip>>& out) {
  if (auto* c = dynamic_cast<lw::Container*>(&o)) {
    for (auto& k : c->children()) {
      if (k->name() == "invMc") continue;
      if (auto clip = std::dynamic_pointer_cast<lw::Clip>(k); clip && clip->totalFrames() > 1) out.push_back(clip);
      timelines(*k, out);
    }
  }
}

TEST_F(Kelpmoor, EveryPictureShownIsShippedAndEveryShippedPictureIsShown) {
  std::set<std::string> shown;
  collectArt(game(), shown);  // the title
  play();
  for (int label : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                    27, 28, 29, 30, 31, 32, 33, 36, 37}) {
    game().stopAt("p" + std::to_string(label));
    std::vector<std::shared_ptr<lw::Clip>> clips;
    timelines(game(), clips);
    collectArt(game(), shown);
    // Inner clips first: a lock's opening takes its dials off the frame.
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
    if (s.rfind("kelpmoor/", 0) == 0) ours.insert(s);
  }
  // The pictures of the source tree: a build's copy may still hold pictures removed since.
  for (const auto& entry : std::filesystem::directory_iterator(KELPMOOR_ART_DIR)) {
    const std::string name = "kelpmoor/" + entry.path().filename().string();
    EXPECT_TRUE(ours.count(name)) << name << " is shipped but never shown";
  }
}

}  // namespace
}  // namespace kelpmoor::test
