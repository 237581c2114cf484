#pragma once

// Surveys the pictures a game shows: the art of a tree as it stands, and of every frame of every
// clip in it, for the tests that check each picture shown is shipped and each shipped one shown.

#include <set>
#include <string>

#include "platform/platform.h"

namespace lw::test {

// Adds the symbol of every picture under `o` (itself included) to `out`.
void collectArt(const DisplayObject& o, std::set<std::string>& out);

// Adds the art of `root` as it stands, then steps every clip under it with more than one frame
// (puzzles, openings, dials; the bar left out) through each of its frames and adds theirs.
// Inner clips go first: an opening lock takes its dials off the frame.
void collectArtOfEveryFrame(DisplayObject& root, std::set<std::string>& out);

}  // namespace lw::test
