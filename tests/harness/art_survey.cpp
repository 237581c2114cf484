/*
 * Gathers the symbols of the art a game shows by walking its display tree and stepping its clips
 * through their frames, then checks that each names a file in the assets directory. The walks add
 * to the caller's set, so scenes can be pooled before the check. Stepping moves the live game:
 * clips stay on the last frame reached, and the scene survey leaves the game ended.
 */
#include "harness/art_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "harness/harness.h"

namespace lw::test {

namespace {

// Every clip under `o` with more than one frame, outside the bar, outer clips first.
void timelines(DisplayObject& o, std::vector<std::shared_ptr<Clip>>& out) {
  if (auto* c = lw::asContainer(&o)) {
    for (auto& k : c->children()) {
      // Skips the bar's whole subtree, so its clips are never stepped; collectArt still reads it
      // as it stands.
      if (k->name() == "invMc") continue;
      if (auto clip = std::dynamic_pointer_cast<Clip>(k); clip && clip->totalFrames() > 1)
        out.push_back(clip);
      timelines(*k, out);
    }
  }
}

}  // namespace

void collectArt(const DisplayObject& o, std::set<std::string>& out) {
  if (auto* art = dynamic_cast<const Art*>(&o)) out.insert(art->symbol());
  if (auto* c = lw::asContainer(&o)) {
    for (auto& k : c->children()) collectArt(*k, out);
  }
}

void collectArtOfEveryFrame(DisplayObject& root, std::set<std::string>& out) {
  std::vector<std::shared_ptr<Clip>> clips;
  timelines(root, clips);
  collectArt(root, out);
  // Inner clips go first, since stepping an outer one may take them off the stage.
  std::reverse(clips.begin(), clips.end());
  for (auto& clip : clips) {
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      if (!clip->onStage()) break;
      clip->stopAt(f);
      collectArt(*clip, out);
    }
  }
}

void collectArtOfScenes(engine::GameTimeline& game, std::initializer_list<int> scenes,
                        std::set<std::string>& out) {
  for (int n : scenes) {
    game.stopAt("p" + std::to_string(n));
    collectArtOfEveryFrame(game, out);
  }
  game.stopAt("start");
  collectArt(game, out);
  game.endGame();
  collectArt(game, out);
}

std::set<std::string> expectShipped(const std::set<std::string>& shown, std::string_view folder) {
  const std::string assets = Harness::binDir() + "/assets/";
  const std::string prefix = std::string(folder) + "/";
  std::set<std::string> ours;
  for (const auto& s : shown) {
    EXPECT_TRUE(std::filesystem::exists(assets + s)) << s << " is shown but not shipped";
    // The slash in the prefix keeps "Game1" from matching "Game10/x".
    if (s.rfind(prefix, 0) == 0) ours.insert(s);
  }
  return ours;
}

}  // namespace lw::test
