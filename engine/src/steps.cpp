/*
 * Builds the rows of a game's step table and reads them back against the running game. Each
 * builder fills only the fields its kind needs, and doneFlagOf turns those fields into the name of
 * the flag that marks the step done. stepDone looks that flag up, and nextStep walks the table in
 * order to find the first step still open. No progress is stored here: it is worked out afresh
 * from the game's flags on each call.
 */
#include "engine/steps.h"

#include <utility>

#include "engine/game_config.h"
#include "engine/game_timeline.h"

namespace lw::engine {

namespace {

Step row(StepKind kind, std::string scene, std::string look, std::string thing) {
  Step s;
  s.kind = kind;
  s.scene = std::move(scene);
  s.look = std::move(look);
  s.thing = std::move(thing);
  return s;
}

}  // namespace

// No flag is set here, because doneFlagOf derives it from the item: "axe1" gives "axe1Taken".
Step pickUp(std::string scene, std::string item, std::string look, std::string thing) {
  Step s = row(StepKind::PickUp, std::move(scene), std::move(look), std::move(thing));
  s.item = std::move(item);
  return s;
}

// An empty flag is allowed and means the item's own "Hitted" flag; pass one when something else
// marks the step done.
Step use(std::string scene, std::string item, std::string target, std::string look,
         std::string thing, std::string flag) {
  Step s = row(StepKind::Use, std::move(scene), std::move(look), std::move(thing));
  s.item = std::move(item);
  s.target = std::move(target);
  s.flag = std::move(flag);
  return s;
}

Step dials(std::string scene, std::string lock, std::string openFlag, std::string look,
           std::string thing) {
  Step s = row(StepKind::Dials, std::move(scene), std::move(look), std::move(thing));
  s.target = std::move(lock);
  s.flag = std::move(openFlag);
  return s;
}

Step visit(std::string scene, std::string flag, std::string look, std::string thing) {
  Step s = row(StepKind::Visit, std::move(scene), std::move(look), std::move(thing));
  s.flag = std::move(flag);
  return s;
}

Step reenter(std::string scene, std::string via, std::string flag, std::string look,
             std::string thing) {
  Step s = row(StepKind::Reenter, std::move(scene), std::move(look), std::move(thing));
  s.via = std::move(via);
  s.flag = std::move(flag);
  return s;
}

Step press(std::string scene, std::string clip, std::string flag, std::string look,
           std::string thing) {
  Step s = row(StepKind::Press, std::move(scene), std::move(look), std::move(thing));
  s.target = std::move(clip);
  s.flag = std::move(flag);
  return s;
}

Step solve(std::string scene, std::string via, std::string board, std::string flag,
           std::string look, std::string thing) {
  Step s = row(StepKind::Solve, std::move(scene), std::move(look), std::move(thing));
  s.via = std::move(via);
  s.target = std::move(board);
  s.flag = std::move(flag);
  // Marks the row as optional, so nextStep passes over it unless called with withExtras.
  s.extra = true;
  return s;
}

Step endIn(std::string scene, std::string look, std::string thing) {
  return row(StepKind::End, std::move(scene), std::move(look), std::move(thing));
}

// The suffixes must match the flag names the game declares, or the step can never count as done.
// End has no flag and gives an empty name; stepDone settles that kind by the current frame before
// it gets here.
std::string doneFlagOf(const Step& s) {
  switch (s.kind) {
    case StepKind::PickUp:
      return s.item + "Taken";
    case StepKind::Use:
      return s.flag.empty() ? s.item + "Hitted" : s.flag;
    case StepKind::End:
      return {};
    default:
      return s.flag;
  }
}

bool stepDone(const Step& s, const GameTimeline& game) {
  if (s.kind == StepKind::End) return game.currentFrame() == game.config().goverFrame;
  const std::string flag = doneFlagOf(s);
  // A row naming a flag the game does not hold is a fault in the table; it never counts as done,
  // so the players stop on it and say which.
  return game.Var.has(flag) && game.Var.flag(flag);
}

// Table order decides: an open early row is returned even when later ones are done. The pointer
// refers to a row inside the config's table, so it lasts only while that table is unchanged. Null
// means nothing is left to do.
const Step* nextStep(const GameTimeline& game, bool withExtras) {
  for (const Step& s : game.config().steps.rows) {
    if (s.extra && !withExtras) continue;
    if (!stepDone(s, game)) return &s;
  }
  return nullptr;
}

// Maps a scene name to its room number, or 0 when the name is not "p" followed by digits only, or
// when no room lists it.
int roomOf(const GameConfig& config, const std::string& scene) {
  if (scene.size() < 2 || scene[0] != 'p') return 0;
  int n = 0;
  for (char c : scene.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  // Scenes 1 to 3 are the rooms themselves. Any other number is looked up in the back tables,
  // where table k belongs to room k + 1: if the first table lists 16, "p16" gives 1.
  if (n >= 1 && n <= 3) return n;
  for (std::size_t k = 0; k < config.backTables.size(); ++k)
    for (int entry : config.backTables[k])
      if (entry == n) return int(k) + 1;
  return 0;
}

}  // namespace lw::engine
