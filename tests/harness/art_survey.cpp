#include "harness/art_survey.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace lw::test {

namespace {

// Every clip under `o` with more than one frame, outside the bar, outer clips first.
void timelines(DisplayObject& o, std::vector<std::shared_ptr<Clip>>& out) {
  if (auto* c = dynamic_cast<Container*>(&o)) {
    for (auto& k : c->children()) {
      if (k->name() == "invMc") continue;
      if (auto clip = std::dynamic_pointer_cast<Clip>(k); clip && clip->totalFrames() > 1) out.push_back(clip);
      timelines(*k, out);
    }
  }
}

}  // namespace

void collectArt(const DisplayObject& o, std::set<std::string>& out) {
  if (auto* art = dynamic_cast<const Art*>(&o)) out.insert(art->symbol());
  if (auto* c = dynamic_cast<const Container*>(&o)) {
    for (auto& k : c->children()) collectArt(*k, out);
  }
}

void collectArtOfEveryFrame(DisplayObject& root, std::set<std::string>& out) {
  std::vector<std::shared_ptr<Clip>> clips;
  timelines(root, clips);
  collectArt(root, out);
  std::reverse(clips.begin(), clips.end());
  for (auto& clip : clips) {
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      if (!clip->onStage()) break;
      clip->stopAt(f);
      collectArt(*clip, out);
    }
  }
}

}  // namespace lw::test
