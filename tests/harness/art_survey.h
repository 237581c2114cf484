#pragma once

// Surveys the pictures a game shows: the art of a tree as it stands, and of every frame of every
// clip in it, for the tests that check each picture shown is shipped and each shipped one shown.

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/game_timeline.h"
#include "platform/platform.h"

namespace lw::test {

// Adds the symbol of every picture under `o` (itself included) to `out`.
void collectArt(const DisplayObject& o, std::set<std::string>& out);

// Adds the art of `root` as it stands, then steps every clip under it with more than one frame
// (puzzles, openings, dials; the bar left out) through each of its frames and adds theirs.
// Inner clips go first: an opening lock takes its dials off the frame.
void collectArtOfEveryFrame(DisplayObject& root, std::set<std::string>& out);

// Stops at each scene p<n> of `scenes` in turn and adds the art of every frame there, then adds
// the start screen's and game over's.
void collectArtOfScenes(engine::GameTimeline& game, std::initializer_list<int> scenes,
                        std::set<std::string>& out);

// Expects every picture in `shown` to be shipped in the build's assets/, and returns those of the
// game's own folder (`folder`/...).
std::set<std::string> expectShipped(const std::set<std::string>& shown, std::string_view folder);

}  // namespace lw::test
