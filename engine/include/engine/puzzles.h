#pragma once

// Puzzle clips: dial locks, slot boards, use animations, clue boxes and staged animations. Each
// is a Clip that rests at frame 1, re-derives what it shows from the game's flags every time it
// is built, locks the game's input while its opening plays and applies one end effect on its
// last frame. A game declares its puzzles as rows of the specs below and supplies their art:
//
//   DialLockSpec{.scene = "p19", .name = "lock1", .dials = 4, .targets = {4, 3, 2, 1},
//                .clues = {"clueseen1"}, .openFlag = "coloropen1", .end = reward("num1"),
//                .frames = lastFrame(16)}
//
// The clip reaches its host, the game's root, as its parent (host depth 1) or its parent's parent
// (host depth 2, a clip nested inside another clip).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/use_rules.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace lw::engine {

class GameTimeline;

struct EndEffect {
  enum class Kind { Nothing, Reward, ClueFlag, GameEnd };
  Kind kind = Kind::Nothing;
  std::string name;    // the reward child (an item name) or the clue flag
  double delayMs = 0;  // the game end's delay
};

// Offers the child of this name (an item) through the host's offerPickUp.
inline EndEffect reward(std::string item) {
  return {EndEffect::Kind::Reward, std::move(item), 0};
}
inline EndEffect clueFlag(std::string flag) {
  return {EndEffect::Kind::ClueFlag, std::move(flag), 0};
}
// Calls the host's endGame this long after the last frame, unless the clip is gone by then;
// without a delay, after the game's configured one.
inline EndEffect gameEnd(double delayMs = -1) {
  return {EndEffect::Kind::GameEnd, {}, delayMs};
}
inline EndEffect noEffect() {
  return {};
}

// The frames of a clip's play: input locks on `lock`, unlocks on `unlock`, and `end` is the last
// frame, which carries the end effect.
struct PlayFrames {
  int lock = 2;
  int unlock = 0;
  int end = 0;
};
inline PlayFrames lastFrame(int end) {
  return {2, end - 1, end};
}

// The game's side of a puzzle instance: where it stands and what it looks like.
struct PuzzleArt {
  lw::Point at;  // position in its parent
  // Places the clip's children on frame spans (Clip::place): dials d1..dN, pieces, the box, the
  // reward child, the pictures of its opening. A DialLock without it gets a row of digit dials.
  std::function<void(lw::Clip&)> build;
  // Runs each time the clip enters a frame, before the kind's own action for it; animates the
  // children of the opening.
  std::function<void(lw::Clip&, int frame)> onFrame;
};

// One stage of a staged clip: how it waits at its rest frame and what moves it on.
struct AnimationStage {
  enum class Kind { Pieces, Box, Use };
  Kind kind = Kind::Use;
  int rest = 1;         // rest frame
  std::string trigger;  // Use: <item>Hitted; Box: tf<K>
  std::string box;      // Box: box<K>
  std::string stem;     // Pieces
  int pieces = 0;
  std::string counter;  // Pieces: hittedNum<K>, or empty for a count of the flags
  int lock = 0;         // 0: the stage does not lock input
  int unlock = 0;
};

// A slot-board stage: complete when its pieces are placed; it then stops at the next rest frame.
inline AnimationStage pieceStage(int rest, std::string stem, int pieces, std::string counter) {
  AnimationStage s;
  s.kind = AnimationStage::Kind::Pieces;
  s.rest = rest;
  s.stem = std::move(stem);
  s.pieces = pieces;
  s.counter = std::move(counter);
  return s;
}
// A clue-box stage: a click on the box sets its flag and plays from the rest frame + 1.
inline AnimationStage boxStage(int rest, std::string box, std::string tf, int lock, int unlock) {
  AnimationStage s;
  s.kind = AnimationStage::Kind::Box;
  s.rest = rest;
  s.trigger = std::move(tf);
  s.box = std::move(box);
  s.lock = lock;
  s.unlock = unlock;
  return s;
}
// A use stage: a host use rule plays it from the rest frame + 1 and sets its trigger flag.
inline AnimationStage useStage(int rest, std::string trigger, int lock, int unlock) {
  AnimationStage s;
  s.kind = AnimationStage::Kind::Use;
  s.rest = rest;
  s.trigger = std::move(trigger);
  s.lock = lock;
  s.unlock = unlock;
  return s;
}

// The parts every puzzle kind shares: the host, the flags, and frame actions that let the art
// see a frame before the kind acts on it.
class PuzzleClip : public lw::Clip {
 public:
  int hostDepth() const { return hostDepth_; }
  // The game's root, one or two parent steps up; nullptr while the clip is not displayed there.
  GameTimeline* host() const;
  const PuzzleArt& art() const { return art_; }

  // The delayed game end: calls the host's endGame.
  void endGame();

 protected:
  PuzzleClip(std::string name, int totalFrames, int hostDepth, PuzzleArt art);

  // Adds the kind's own action for a frame; several run in order until one leaves the frame.
  void addLogic(int frame, std::function<void()> fn);
  void lockAt(int frame);
  void unlockAt(int frame);
  // The last frame: stop, then the end effect.
  void endAt(int frame, EndEffect effect);

  bool flag(std::string_view name) const;
  void setFlag(std::string_view name);
  double number(std::string_view name) const;

  // Counts pieces <stem>1..<stem>N placed: the counter when there is one, otherwise the set
  // <stem><n>Hitted flags.
  int placedPieces(const std::string& stem, int count, const std::string& counter) const;
  // Hides the piece children whose <stem><n>Hitted flag is clear.
  void hideUnplacedPieces(const std::string& stem, int count);
  // Wires a stage's rest frame (and its lock frames, and its box handler): a finished stage
  // stops at `next`, reached by `nextLabel` when that is given.
  void wireStage(const AnimationStage& stage, int next, std::string nextLabel = {});

 private:
  void runFrame(int frame);

  int hostDepth_;
  PuzzleArt art_;
  std::vector<std::vector<std::function<void()>>> logic_;  // index frame - 1
  lw::TimerId gameEndTimer_ = 0;
};

enum class DialInput {
  Press,  // dialPressed on a press of any dial
  Click,  // dialClicked on a click of its one dial d1
};

struct DialLockSpec {
  std::string scene;               // host scene label
  std::string name;                // instance name (the games give their locks none; ours)
  int dials = 0;                   // dial count N
  std::vector<int> targets;        // target frame of d1 .. dN
  std::vector<std::string> clues;  // clue flags required, all of them
  std::string openFlag;            // coloropen<K>, set on opening
  std::string removes;             // clue item taken out of the bar on opening, or empty
  EndEffect end;                   // reward item or clue flag
  PlayFrames frames;
  DialInput input = DialInput::Press;
  int hostDepth = 1;
};

class DialLock : public PuzzleClip {
 public:
  DialLock(DialLockSpec spec, PuzzleArt art = {});
  const DialLockSpec& spec() const { return spec_; }

  // Press (or click) on a dial: the dial goes to its next frame, wrapping round, then the whole
  // lock is tested. Only an armed lock (resting at frame 1) listens.
  void dialPressed(const lw::Event& e);
  void dialClicked(const lw::Event& e);
  // Every dial on its target and every clue flag set.
  bool opens() const;
  // Every dial on its target, whatever the clue flags.
  bool dialsRight() const;

  // A lock whose dials come to their targets before its clue was seen holds shut and rattles:
  // a short shake of the whole lock, the "rattle" cue and a caption above or below its dials (by
  // the dial last turned, never on the dials), so that the player knows the lock heard the entry
  // and that its clue is still to be found. Nothing else changes.
  static constexpr const char* kRattleSound = "rattle";
  static constexpr const char* kRattleCaption = "Not yet: find its clue first";
  static constexpr double kRattleSeconds = 0.45;
  static constexpr double kRattleSwing = 6;

 private:
  // After a turn: whether the lock opens; the dials right without the clue rattle it.
  bool test(lw::Point pressedAt);
  void rattle(lw::Point pressedAt);
  // The stage box round the dials that are on the stage, or nothing when none is.
  std::optional<lw::Rect> dialsBox() const;
  void turn(const lw::Event& e);
  void arm();

  DialLockSpec spec_;
};

struct SlotBoardSpec {
  std::string scene;
  std::string name;     // instance name, the target of the pieces' rule
  std::string stem;     // piece stem: rect, round, stick, num
  int pieces = 4;       // piece count N
  std::string counter;  // hittedNum<K>; empty: count the <stem><n>Hitted flags
  Completion completion = Completion::PlayFrom2;
  std::string reward;  // reward child offered at "end"
  PlayFrames frames;
};

class SlotBoard : public PuzzleClip {
 public:
  SlotBoard(SlotBoardSpec spec, PuzzleArt art = {});
  const SlotBoardSpec& spec() const { return spec_; }

 private:
  SlotBoardSpec spec_;
};

struct UseAnimationSpec {
  std::string scene;
  std::string name;  // instance name; nested clips are named by path in the rules
  int hostDepth = 1;
  std::string trigger;  // <item>Hitted
  EndEffect end;
  PlayFrames frames;
};

class UseAnimation : public PuzzleClip {
 public:
  UseAnimation(UseAnimationSpec spec, PuzzleArt art = {});
  const UseAnimationSpec& spec() const { return spec_; }

 private:
  UseAnimationSpec spec_;
};

struct ClueBoxSpec {
  std::string scene;
  std::string name;
  std::string box;   // the clickable child box<K>; its handler is click_fun<K>
  std::string tf;    // tf<K>
  std::string clue;  // clueseen<M>, set at the end frame
  int endFrame = 4;  // labelled "end"
};

class ClueBox : public PuzzleClip {
 public:
  ClueBox(ClueBoxSpec spec, PuzzleArt art = {});
  const ClueBoxSpec& spec() const { return spec_; }
  // The name of the box's click handler, click_fun<K>.
  std::string handlerName() const;

 private:
  ClueBoxSpec spec_;
};

struct StagedAnimationSpec {
  std::string scene;
  std::string name;
  int hostDepth = 1;
  std::vector<AnimationStage> stages;  // in order; the first rests at frame 1
  int endFrame = 0;           // the last frame
  EndEffect end;
};

class StagedAnimation : public PuzzleClip {
 public:
  StagedAnimation(StagedAnimationSpec spec, PuzzleArt art = {});
  const StagedAnimationSpec& spec() const { return spec_; }

 private:
  StagedAnimationSpec spec_;
};

// A dial of digits 1 .. frames (one per frame), in the engine's own art; wraps round.
std::shared_ptr<lw::Clip> makeDigitDial(std::string name, int frames, lw::Rect box);
// Places digit dials d1 .. dN in a row centred on the lock's origin, standing on every frame of
// the lock; each has nine digits, or as many as its target needs.
void placeDigitDials(lw::Clip& lock, const std::vector<int>& targets);

// Factories for a scene's frame: each build makes a fresh clip from the row.
template <class Kind, class Spec>
lw::Clip::Factory puzzleFactory(Spec spec, PuzzleArt art = {}) {
  return [spec = std::move(spec), art = std::move(art)]() -> std::shared_ptr<lw::DisplayObject> {
    return std::make_shared<Kind>(spec, art);
  };
}

}  // namespace lw::engine
