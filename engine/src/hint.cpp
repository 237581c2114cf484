/*
 * Turns a step of the game into a hint of three sentences, from vague to exact. nextHint takes the
 * step that nextStep gives and the player's current label, and hintFor words them: where to go,
 * then what to look at, then how to do it. Hint::upTo joins as many of these as the caller asks
 * for, so the answer can be revealed bit by bit.
 */
#include "engine/hint.h"

#include "engine/game_timeline.h"
#include "engine/steps.h"

namespace lw::engine {

namespace {

// Never returns an empty string, so code that must know whether words were given has to test the
// original field, as hintFor does with s.thing.
std::string the(const std::string& words) {
  return words.empty() ? std::string("it") : "the " + words;
}

std::string capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

// An empty part still counts as a tier: with what empty, upTo(2) gives where alone, with no stray
// space. Zero or less gives an empty string, and more than three gives all the parts.
std::string Hint::upTo(int tiers) const {
  std::string out;
  const std::string* parts[] = {&where, &what, &how};
  for (int i = 0; i < tiers && i < 3; ++i) {
    if (parts[i]->empty()) continue;
    if (!out.empty()) out += " ";
    out += *parts[i];
  }
  return out;
}

Hint hintFor(const GameTimeline& game, const Step& s, const std::string& here) {
  const GameConfig& config = game.config();
  const int room = roomOf(config, s.scene);
  // Rooms count from 1 and 0 means the scene belongs to no room, so room 1 reads rooms[0].
  const std::string roomWords =
      room ? config.steps.rooms[std::size_t(room - 1)] : std::string();
  const std::string look = the(s.look);
  const std::string thing = the(s.thing);
  Hint h;

  // Where: the room, or the item in the bar that opens the window the step is in.
  if (here == s.scene) {
    h.where = "You are in the right place: " + look + ".";
  } else if (room) {
    const bool inRoom = roomOf(config, here) == room;
    // In the room already, or in one of its close-ups: the hint says so, and never sends the
    // player to where they stand.
    h.where = here == "p" + std::to_string(room)
                  ? "It is here in the " + roomWords + "."
              : inRoom ? "It is here in the " + roomWords + ": step back from this close-up."
                       : "Go to the " + roomWords + ".";
  } else {
    h.where = "Tap " + look + " among your items to look at it closely.";
  }

  // The kind decides how s.thing is read: mostly a noun that takes "the", but for Dials the
  // combination itself, put in as it stands.
  switch (s.kind) {
    case StepKind::PickUp:
      h.what = "Look at " + look + ": something there can be taken.";
      h.how = capitalised(s.thing.empty() ? "take what lies there." : "take " + thing + ": tap it.");
      break;
    case StepKind::Use:
      h.what = "Look at " + look + ": something you carry belongs there.";
      h.how = "Use " + thing + " on " + look + ": drag it there, or tap it among your items and then tap " +
              look + ".";
      break;
    case StepKind::Dials:
      h.what = "Look at " + look + ": it opens to a combination.";
      h.how = "Set the dials of " + look + " to: " + s.thing + ".";
      break;
    case StepKind::Visit:
      h.what = "Look at " + look + ".";
      h.how = s.thing.empty() ? "Look at " + look + " closely and remember what you see."
                              : "Look at " + look + " closely and remember " + thing + ".";
      break;
    case StepKind::Reenter:
      h.what = "Look at " + look + " again.";
      h.how = "Step back from " + look + ", then look at it once more" +
              (s.thing.empty() ? std::string(".") : " to see " + thing + ".");
      break;
    case StepKind::Press:
      h.what = "Look at " + look + ": something there can be tapped.";
      h.how = capitalised("tap " + thing + " in " + look + ".");
      break;
    case StepKind::Solve:
      h.what = "Look at " + look + ": it is a puzzle of its own.";
      // Here s.thing is a whole instruction without its full stop: "turn the key" becomes "Turn
      // the key."
      h.how = capitalised(s.thing.empty() ? "solve it." : s.thing + ".");
      break;
    case StepKind::End:
      h.what = "Look at " + look + ".";
      h.how = "Go to " + look + " and watch: it is the way out" +
              (s.thing.empty() ? std::string(".") : ", to " + thing + ".");
      break;
  }
  return h;
}

Hint nextHint(const GameTimeline& game) {
  if (const Step* s = nextStep(game)) return hintFor(game, *s, game.currentLabel());
  return {"Every step is done.", "Watch what happens.", "The way out is open."};
}

}  // namespace lw::engine
