#pragma once

// The next-step hint of the walkthrough window: words for the first step of the game's order of
// play that is not yet done, read from the game's steps and flags, in three tiers that the player
// asks for one at a time: where to go, what to look at or use, and the exact action (with the
// combination of a lock).

#include <string>

namespace lw::engine {

class GameTimeline;
struct Step;

struct Hint {
  std::string where;  // tier 1
  std::string what;   // tier 2
  std::string how;    // tier 3
  // The tiers up to `tiers` (1..3) as one text.
  std::string upTo(int tiers) const;
};

// The hint for a step, told to a player standing in scene `here`.
Hint hintFor(const GameTimeline& game, const Step& step, const std::string& here);
// The hint for the game's next step where the play stands; the last words once every step is
// done.
Hint nextHint(const GameTimeline& game);

}  // namespace lw::engine
