/*
 * Runs the puzzle clips, whose state lives in the host timeline's flags and whose animation is
 * driven by steps attached to frames. Constructors only register steps; the steps act when the
 * clip enters a frame. A typical stage stops at its rest frame, looks at the flags, and either
 * waits or jumps on, so a puzzle already solved shows its solved state when its scene is entered
 * again. The kinds of puzzle differ mainly in which stages they wire and in the effect they give
 * endAt. The steps of a frame run in the order they were added.
 */
#include "engine/puzzles.h"

#include <algorithm>
#include <string>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "platform/services.h"

namespace lw::engine {

namespace {

// The decimal number at the end of a name ("box12" -> "12").
std::string trailingNumber(std::string_view name) {
  // A name without digits at the end gives an empty string.
  std::size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  return std::string(name.substr(i));
}

}  // namespace

PuzzleClip::PuzzleClip(std::string name, int totalFrames, int hostDepth, PuzzleArt art)
    : lw::Clip(std::move(name), std::max(1, totalFrames)),
      hostDepth_(std::clamp(hostDepth, 1, 2)),
      art_(std::move(art)) {
  // One list of steps per frame, sized before any addLogic call can index it.
  logic_.resize(std::size_t(this->totalFrames()));
  for (int f = 1; f <= this->totalFrames(); ++f) setFrameAction(f, [this, f] { runFrame(f); });
  setPosition(art_.at.x, art_.at.y);
  // The build hook runs inside the base constructor, so it sees a plain PuzzleClip: the members of
  // a derived puzzle do not exist yet, and its steps are added afterwards.
  if (art_.build) art_.build(*this);
}

// Depth 1 means the direct parent and depth 2 the one above it. The result is null while the clip
// is detached or when that ancestor is no GameTimeline, so callers must check it.
GameTimeline* PuzzleClip::host() const {
  const lw::DisplayObject* p = parent();
  for (int step = 1; p && step < hostDepth_; ++step) p = p->parent();
  return p ? dynamic_cast<GameTimeline*>(const_cast<lw::DisplayObject*>(p)) : nullptr;
}

// Frames count from 1. A step for a frame outside the clip is logged and dropped.
void PuzzleClip::addLogic(int frame, std::function<void()> fn) {
  if (frame < 1 || frame > totalFrames()) {
    lw::debugLog("puzzle " + name() + ": no frame " + std::to_string(frame));
    return;
  }
  logic_[std::size_t(frame - 1)].push_back(std::move(fn));
}

void PuzzleClip::runFrame(int frame) {
  // The art hook comes before the steps. If it moves the clip to another frame, the check in the
  // loop skips this frame's steps.
  if (art_.onFrame) art_.onFrame(*this, frame);
  // A jump made by one step (stopping at the end frame) has run that frame's action already;
  // the rest of this frame's steps belong to a frame the clip has left.
  for (auto& fn : logic_[std::size_t(frame - 1)]) {
    if (currentFrame() != frame) break;
    fn();
  }
}

void PuzzleClip::lockAt(int frame) {
  // A frame of 0 or less means the puzzle has no lock; unlockAt follows the same rule. The two
  // must be given as a pair, or the host's input stays locked after the animation.
  if (frame <= 0) return;
  addLogic(frame, [this] {
    if (auto* h = host()) h->lockInput();
  });
}

void PuzzleClip::unlockAt(int frame) {
  if (frame <= 0) return;
  addLogic(frame, [this] {
    if (auto* h = host()) h->unlockInput();
  });
}

// The effect is captured by value because the step runs long after the constructor's arguments are
// gone. It runs on each entry to the frame, including a direct jump to an already solved end.
void PuzzleClip::endAt(int frame, EndEffect effect) {
  addLogic(frame, [this, effect] {
    stop();
    switch (effect.kind) {
      case EndEffect::Kind::Nothing:
        break;
      case EndEffect::Kind::Reward: {
        // The reward is looked up when the frame is entered, since it may be placed only there. A
        // missing child is logged; a missing host is passed over silently.
        auto* child = find(effect.name);
        auto* h = host();
        if (child && h) {
          h->offerPickUp(child);
        } else if (!child) {
          lw::debugLog("puzzle " + name() + ": no reward child " + effect.name);
        }
        break;
      }
      case EndEffect::Kind::ClueFlag:
        setFlag(effect.name);
        break;
      case EndEffect::Kind::GameEnd: {
        // Tied to this clip: leaving the scene drops the call, entering it again schedules anew.
        auto& rt = lw::runtime();
        // Entering the end frame again while a call is waiting restarts the delay, so two game
        // ends are never queued by this clip.
        if (gameEndTimer_ && rt.isPending(gameEndTimer_)) rt.cancel(gameEndTimer_);
        std::weak_ptr<lw::DisplayObject> self = weak_from_this();
        auto* h = host();
        // A delay of 0 is a real value; only a negative one falls back to the configured delay, or
        // to 500 when there is no host.
        double delay = effect.delayMs >= 0 ? effect.delayMs : h ? h->config().gameEndDelayMs : 500;
        gameEndTimer_ = rt.setTimeout(
            delay,
            [self] {
              if (auto s = self.lock()) static_cast<PuzzleClip*>(s.get())->endGame();
            },
            shared_from_this());
        break;
      }
    }
  });
}

void PuzzleClip::endGame() {
  if (auto* h = host()) h->endGame();
}

bool PuzzleClip::flag(std::string_view name) const {
  auto* h = host();
  // Without a host a flag reads as false, number reads as 0 and setFlag does nothing.
  return h && h->Var.flag(name);
}

void PuzzleClip::setFlag(std::string_view name) {
  if (auto* h = host()) h->Var.flag(name) = true;
}

double PuzzleClip::number(std::string_view name) const {
  auto* h = host();
  return h ? h->Var.number(name) : 0;
}

int PuzzleClip::placedPieces(const std::string& stem, int count, const std::string& counter) const {
  // A named counter replaces the flags entirely. Without one, stem "gem" and count 3 with
  // gem1Hitted and gem3Hitted set gives 2.
  if (!counter.empty()) return int(number(counter));
  int placed = 0;
  for (int n = 1; n <= count; ++n) placed += flag(stem + std::to_string(n) + "Hitted") ? 1 : 0;
  return placed;
}

// This only hides. Pieces are judged by their own flags here, even if the stage counts them with a
// counter.
void PuzzleClip::hideUnplacedPieces(const std::string& stem, int count) {
  for (int n = 1; n <= count; ++n) {
    std::string piece = stem + std::to_string(n);
    if (flag(piece + "Hitted")) continue;
    if (auto* child = find(piece)) child->setVisible(false);
  }
}

// Registers the steps of one stage. Everything the steps need is captured by value, as they
// outlive this call.
void PuzzleClip::wireStage(const AnimationStage& stage, int next, std::string nextLabel) {
  auto goNext = [this, next, nextLabel] {
    // The label is resolved at the moment of the jump, and the frame number serves when the label
    // is empty or unknown.
    if (!nextLabel.empty() && frameOf(nextLabel) > 0) {
      stopAt(nextLabel);
    } else {
      stopAt(next);
    }
  };
  switch (stage.kind) {
    case AnimationStage::Kind::Pieces:
      addLogic(stage.rest, [this, stage, goNext] {
        stop();
        // The count is tested on each entry to the rest frame, so a full board moves on at once
        // and a partial one shows only what has been placed.
        if (placedPieces(stage.stem, stage.pieces, stage.counter) >= stage.pieces) {
          goNext();
        } else {
          hideUnplacedPieces(stage.stem, stage.pieces);
        }
      });
      break;
    case AnimationStage::Kind::Box: {
      // The listener's name takes the number of the box, so "box3" gives "click_fun3".
      std::string handler = "click_fun" + trailingNumber(stage.box);
      addLogic(stage.rest, [this, stage, goNext, handler] {
        stop();
        // A box opened earlier skips its animation and goes directly to the next stage.
        if (flag(stage.trigger)) {
          goNext();
          return;
        }
        auto* box = find(stage.box);
        if (!box) {
          lw::debugLog("puzzle " + name() + ": no box " + stage.box);
          return;
        }
        box->setHandCursor(true);
        box->on(lw::EventType::Click, handler, [this, stage, handler](const lw::Event& e) {
          // A click that arrives after the clip has left the rest frame, or once the box is open,
          // must not start the animation again.
          if (currentFrame() != stage.rest || flag(stage.trigger)) return;
          // The flag is set before playing, so leaving the scene halfway still counts the box as
          // opened.
          setFlag(stage.trigger);
          if (e.currentTarget) {
            e.currentTarget->off(lw::EventType::Click, handler);
            e.currentTarget->setHandCursor(false);
          }
          // Play starts one frame past the rest frame, because the step there would stop the clip.
          playFrom(stage.rest + 1);
        });
      });
      break;
    }
    case AnimationStage::Kind::Use:
      addLogic(stage.rest, [this, stage, goNext] {
        stop();
        // Nothing is wired for input here: the trigger is set from elsewhere, and this step only
        // jumps on if that has already happened.
        if (flag(stage.trigger)) goNext();
      });
      break;
  }
  lockAt(stage.lock);
  unlockAt(stage.unlock);
}

// --- DialLock --------------------------------------------------------------------------------

DialLock::DialLock(DialLockSpec spec, PuzzleArt art)
    : PuzzleClip(spec.name.empty() ? "lock" : spec.name, spec.frames.end, spec.hostDepth,
                 std::move(art)),
      spec_(std::move(spec)) {
  // A mismatch is only logged. The loops below run over the targets, so the length of that list
  // decides how many dials count.
  if (spec_.dials != int(spec_.targets.size())) {
    lw::debugLog("dial lock " + name() + ": " + std::to_string(spec_.dials) + " dials but " +
                 std::to_string(spec_.targets.size()) + " targets");
  }
  // The digit dials are made only when the art brings no build hook. The this-> is needed because
  // the parameter art has already been moved from.
  if (!this->art().build) placeDigitDials(*this, spec_.targets);
  addLogic(1, [this] {
    stop();
    arm();
    // The jump comes last, since it takes the clip off frame 1. An open lock goes straight to its
    // end frame without replaying the opening or running its lock and unlock steps.
    if (flag(spec_.openFlag)) stopAt(totalFrames());
  });
  lockAt(spec_.frames.lock);
  unlockAt(spec_.frames.unlock);
  endAt(totalFrames(), spec_.end);
}

void DialLock::arm() {
  for (std::size_t i = 1; i <= spec_.targets.size(); ++i) {
    auto* dial = find("d" + std::to_string(i));
    if (!dial) {
      lw::debugLog("dial lock " + name() + ": no dial d" + std::to_string(i));
      continue;
    }
    // With wrapping on, a turn from the last face returns to the first, so each face can be
    // reached by turning one way.
    if (auto* clip = dynamic_cast<lw::Clip*>(dial)) clip->setWrapsOnNextFrame(true);
    dial->setHandCursor(true);
    if (spec_.input == DialInput::Click) {
      dial->on(lw::EventType::Click, "clk_fun", [this](const lw::Event& e) { dialClicked(e); });
    } else {
      dial->on(lw::EventType::Press, "pehfun", [this](const lw::Event& e) { dialPressed(e); });
    }
  }
}

bool DialLock::dialsRight() const {
  for (std::size_t i = 1; i <= spec_.targets.size(); ++i) {
    auto* dial = dynamic_cast<lw::Clip*>(find("d" + std::to_string(i)));
    // A dial's current frame is its value. A dial that is missing or is no Clip counts as wrong,
    // so the lock cannot open.
    if (!dial || dial->currentFrame() != spec_.targets[i - 1]) return false;
  }
  return true;
}

// Right faces alone are not enough: each listed clue flag must be set too. An empty clue list
// leaves the dials as the only condition.
bool DialLock::opens() const {
  if (!dialsRight()) return false;
  for (const auto& clue : spec_.clues) {
    if (!flag(clue)) return false;
  }
  return true;
}

// The rattle is for right dials with a clue missing; wrong dials fail silently. The point is in
// stage coordinates and places the caption.
bool DialLock::test(lw::Point pressedAt) {
  if (opens()) return true;
  if (dialsRight()) rattle(pressedAt);
  return false;
}

void DialLock::rattle(lw::Point pressedAt) {
  // The right faces without the clue behind them: the lock holds, and says so. It changes no
  // flag and locks nothing, so the player may turn on at once.
  wiggle(*this, kRattleSwing, kRattleSeconds);
  if (auto* h = host()) {
    h->playSound(kRattleSound);
    h->showCaption(kRattleCaption, pressedAt, dialsBox());
  }
}

// Joins the stage boxes of the dials into one, leaving out those not on stage. With none left the
// result is empty, not a zero-sized box.
std::optional<lw::Rect> DialLock::dialsBox() const {
  std::optional<lw::Rect> box;
  for (std::size_t i = 1; i <= spec_.targets.size(); ++i) {
    auto* dial = find("d" + std::to_string(i));
    if (!dial || !dial->onStage()) continue;
    const lw::Rect b = dial->stageBounds();
    box = box ? box->united(b) : b;
  }
  return box;
}

void DialLock::turn(const lw::Event& e) {
  // Turning is possible only at rest on frame 1 with the lock still closed.
  if (currentFrame() != 1 || flag(spec_.openFlag)) return;
  if (auto* dial = dynamic_cast<lw::Clip*>(e.currentTarget)) dial->nextFrame();
}

void DialLock::dialPressed(const lw::Event& e) {
  if (currentFrame() != 1 || flag(spec_.openFlag)) return;
  // The dial turns first, so the test sees the new face. The flag is set before the opening plays,
  // so the lock stays open even if the player leaves during it.
  turn(e);
  if (!test({e.stageX, e.stageY})) return;
  setFlag(spec_.openFlag);
  if (!spec_.removes.empty()) {
    if (auto* h = host()) h->removeBarItem(spec_.removes);
  }
  // Play begins at the lock frame, so its step shuts off input at once; without a lock frame it
  // begins at 2, past the step that stops frame 1.
  playFrom(spec_.frames.lock > 0 ? spec_.frames.lock : 2);
}

void DialLock::dialClicked(const lw::Event& e) {
  if (currentFrame() != 1 || flag(spec_.openFlag)) return;
  turn(e);
  if (!test({e.stageX, e.stageY})) return;
  setFlag(spec_.openFlag);
  // The click variant takes its clue item away once the opening has started.
  auto* h = host();
  playFrom(spec_.frames.lock > 0 ? spec_.frames.lock : 2);
  if (h && !spec_.removes.empty()) h->removeBarItem(spec_.removes);
}

// --- SlotBoard -------------------------------------------------------------------------------

SlotBoard::SlotBoard(SlotBoardSpec spec, PuzzleArt art)
    : PuzzleClip(spec.name, spec.frames.end, 1, std::move(art)), spec_(std::move(spec)) {
  // The label must exist for the jump by name in wireStage; otherwise the frame number is used.
  setLabel(totalFrames(), "end");
  AnimationStage stage = pieceStage(1, spec_.stem, spec_.pieces, spec_.counter);
  if (spec_.completion == Completion::PlayFrom2) {
    stage.lock = spec_.frames.lock;
    stage.unlock = spec_.frames.unlock;
    wireStage(stage, totalFrames(), "end");
    // A board without a reward still needs an end step, as that is what stops the clip on its last
    // frame.
    endAt(totalFrames(), spec_.reward.empty() ? noEffect() : reward(spec_.reward));
  } else {
    // A board that only waits at frame 2 for the next item: no play of its own.
    wireStage(stage, 2);
  }
}

// --- UseAnimation ----------------------------------------------------------------------------

UseAnimation::UseAnimation(UseAnimationSpec spec, PuzzleArt art)
    : PuzzleClip(spec.name, spec.frames.end, spec.hostDepth, std::move(art)),
      spec_(std::move(spec)) {
  // One stage from frame 1 to the end. If the trigger is already set on entry, the clip shows its
  // last frame without playing.
  wireStage(useStage(1, spec_.trigger, spec_.frames.lock, spec_.frames.unlock), totalFrames());
  endAt(totalFrames(), spec_.end);
}

// --- ClueBox ---------------------------------------------------------------------------------

ClueBox::ClueBox(ClueBoxSpec spec, PuzzleArt art)
    : PuzzleClip(spec.name.empty() ? "cluebox" : spec.name, spec.endFrame, 1, std::move(art)),
      spec_(std::move(spec)) {
  setLabel(totalFrames(), "end");
  // A stand-alone clue box never locks the game's input.
  wireStage(boxStage(1, spec_.box, spec_.tf, 0, 0), totalFrames(), "end");
  endAt(totalFrames(), clueFlag(spec_.clue));
}

std::string ClueBox::handlerName() const {
  // Must build the same name as the Box case of wireStage, or a caller would look for a listener
  // that was never registered.
  return "click_fun" + trailingNumber(spec_.box);
}

// --- StagedAnimation -------------------------------------------------------------------------

StagedAnimation::StagedAnimation(StagedAnimationSpec spec, PuzzleArt art)
    : PuzzleClip(spec.name, spec.endFrame, spec.hostDepth, std::move(art)), spec_(std::move(spec)) {
  for (std::size_t i = 0; i < spec_.stages.size(); ++i) {
    // Each stage leads to the rest frame of the one after it and the last leads to the end: rests
    // 1, 20 and 40 in a clip of 60 frames go to 20, 40 and 60. On entry, finished stages pass
    // control along until one still has to wait.
    int next = i + 1 < spec_.stages.size() ? spec_.stages[i + 1].rest : totalFrames();
    wireStage(spec_.stages[i], next);
  }
  endAt(totalFrames(), spec_.end);
}

// --- Dials -----------------------------------------------------------------------------------

void placeDigitDials(lw::Clip& lock, const std::vector<int>& targets) {
  const int n = int(targets.size());
  const double pitch = 64, w = 56;
  for (int i = 1; i <= n; ++i) {
    // A dial has at least 9 faces, and more if its target is higher, so that the target can always
    // be reached: a target of 12 gives 12 faces.
    const int frames = std::max(9, targets[std::size_t(i - 1)]);
    // Centres the row on the lock's origin. With three dials the left edges are -92, -28 and 36,
    // and the last one ends at 92.
    const double x = (i - 1 - (n - 1) / 2.0) * pitch - w / 2;
    // The dials stand on all frames of the lock under the names d1, d2 and so on, by which arm and
    // dialsRight find them.
    lock.place(1, lock.totalFrames(), [i, frames, x, w] {
      return makeDigitDial("d" + std::to_string(i), frames, lw::Rect::of(x, -w / 2, w, w));
    });
  }
}

std::shared_ptr<lw::Clip> makeDigitDial(std::string name, int frames, lw::Rect box) {
  auto dial = std::make_shared<lw::Clip>(std::move(name), std::max(1, frames));
  dial->setWrapsOnNextFrame(true);
  dial->place(1, dial->totalFrames(),
              [box] { return std::make_shared<lw::Art>("bezel", "engine/dial.svg", box); });
  // Frame f shows the digit f, so a target is both a frame number and the number the player reads.
  for (int f = 1; f <= dial->totalFrames(); ++f) {
    dial->place(f, f, [box, f] {
      // The text box leaves 0.18 of the height free above and below, which centres it: 0.18 + 0.64
      // + 0.18 = 1.
      auto digit = std::make_shared<lw::TextField>(
          "digit", lw::Rect::of(box.x, box.y + box.h * 0.18, box.w, box.h * 0.64),
          std::to_string(f), box.h * 0.5, 0x2B2118);
      digit->setAlign(lw::TextField::Align::Center);
      digit->setBold(true);
      digit->setInputEnabled(false);
      return digit;
    });
  }
  return dial;
}

}  // namespace lw::engine
