#pragma once

// A game's order of play as data: one row per step, in the order the game is completed, each of
// which can tell from the game's state whether it is done. The random player finishes a game from
// any state by acting out the first row not yet done, the playthrough tests play the rows in
// order, and the walkthrough window's hint reads the same rows.
//
// A row carries the player's words for what it is about, as the walkthrough names them: `look`
// for the thing tapped in a room to look closer (or the window a bar item opens), `thing` for
// the item or part the step handles, and for a dial lock the combination in the words of its
// symbols (the lock itself holds only the frames its dials must show). The room a close-up
// belongs to comes from the game's back tables and its words from `rooms`.

#include <array>
#include <string>
#include <vector>

namespace lw::engine {

class GameTimeline;
struct GameConfig;

enum class StepKind {
  PickUp,   // `item` lying in `scene` is taken; done once <item>Taken is set
  Use,      // bar `item` dropped on `target` (a dotted path under the root); done once `flag`
            // (default <item>Hitted) is set
  Dials,    // every dial of the lock `target` turned to its mark; done once `flag` is set
  Visit,    // `scene` entered (a clue close-up); done once `flag` is set
  Reenter,  // `scene` left for `via` and entered again; done once `flag` is set
  Press,    // the clickable `target` in `scene` clicked (a clue box); done once `flag` is set
  Solve,    // the board `target` in `scene` solved, entered afresh from `via`; done at `flag`
  End,      // `scene`, whose last animation ends the game, entered and the end awaited; done on
            // the game-over screen
};

struct Step {
  StepKind kind = StepKind::Visit;
  std::string scene;
  std::string item;
  std::string target;
  std::string flag;
  std::string via;
  // The player's words (see above).
  std::string look;
  std::string thing;
  // Not needed to reach the end (a side puzzle); the next step for a player skips it.
  bool extra = false;
};

struct GameSteps {
  // The words of the rooms p1, p2, p3 as the walkthrough names them.
  std::array<std::string, 3> rooms;
  std::vector<Step> rows;
};

// Row makers, in the order of play tables read best.
Step pickUp(std::string scene, std::string item, std::string look = {}, std::string thing = {});
Step use(std::string scene, std::string item, std::string target, std::string look,
         std::string thing, std::string flag = {});
Step dials(std::string scene, std::string lock, std::string openFlag, std::string look,
           std::string thing = {});
Step visit(std::string scene, std::string flag, std::string look = {}, std::string thing = {});
Step reenter(std::string scene, std::string via, std::string flag, std::string look,
             std::string thing = {});
Step press(std::string scene, std::string clip, std::string flag, std::string look,
           std::string thing);
Step solve(std::string scene, std::string via, std::string board, std::string flag,
           std::string look, std::string thing);
Step endIn(std::string scene, std::string look, std::string thing = {});

// The flag that says the row is done (empty for End).
std::string doneFlagOf(const Step& s);
bool stepDone(const Step& s, const GameTimeline& game);
// The first row not yet done, or null when every row is; extra rows only when asked for.
const Step* nextStep(const GameTimeline& game, bool withExtras = false);
// The room (1..3) a scene belongs to: itself for a room, the room whose back table lists it for
// a close-up, 0 for a zoom window.
int roomOf(const GameConfig& config, const std::string& scene);

}  // namespace lw::engine
