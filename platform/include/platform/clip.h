#pragma once

// A timeline clip: frames numbered from 1, labels, one action per frame, a play head, and
// children that stand on spans of frames.
//
// Semantics, in the order things happen:
// - A clip enters its frame 1 once, when it is first added to a parent ("built"): the children
//   whose span holds frame 1 are built (each a fresh object; a child clip enters its own frame 1
//   as it is built, depth first), then the frame-1 action runs.
// - Entering frame F from frame G: the frame-owned children whose span holds G but not F are
//   removed; the children whose span holds F but not G are built afresh; then F's action runs.
//   A child that was moved to another parent is no longer the frame's and survives.
// - stopAt/playFrom are synchronous: called from a handler or from a frame action they enter
//   the target frame (and run its action, which may jump again) before they return. A jump to
//   the frame the clip is already on only changes whether it plays.
// - A playing clip advances one frame per frame tick. On its last frame it stops, unless it
//   loops (setLoops), when it goes on at frame 1.
// - nextFrame stops the clip and goes to the next frame; on the last frame it stays there,
//   unless the clip wraps (setWrapsOnNextFrame), when it goes to frame 1.
// - A new clip rests, stopped, at frame 1, unless it is set to play (setAutoPlay).
// - Children that must reach their ancestors in their frame-1 action (a puzzle that asks its
//   host for flags) are placed with place(): they are built once their parent stands in the
//   tree. A clip added with addChild to a parent that is not displayed yet runs its frame 1
//   there, before it has those ancestors.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace lw {

class Clip : public Container {
 public:
  using Action = std::function<void()>;
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  explicit Clip(std::string name = {}, int totalFrames = 1);
  ~Clip() override;

  // Authoring. Call these before the clip is built (normally from a subclass's constructor).
  void setTotalFrames(int n);
  void setLabel(int frame, std::string label);
  // One action per frame; setting it again replaces it.
  void setFrameAction(int frame, Action action);
  // A child that stands on frames first..last (inclusive): built afresh by factory at each entry
  // into the span, removed when the play head leaves it. Placement order is depth order: a later
  // placement is drawn above an earlier one.
  void place(int first, int last, Factory factory);
  void setAutoPlay(bool on) { autoPlay_ = on; }
  void setLoops(bool on) { loops_ = on; }
  void setWrapsOnNextFrame(bool on) { wraps_ = on; }

  int currentFrame() const { return frame_; }
  int totalFrames() const { return total_; }
  // The label of the current frame, or of the nearest labelled frame before it; empty if none.
  std::string currentLabel() const;
  // The label of the current frame itself; empty if it has none.
  std::string currentFrameLabel() const;
  // The frame that carries a label, or 0.
  int frameOf(std::string_view label) const;
  bool isPlaying() const { return playing_; }
  bool started() const { return started_; }

  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void stopAt(int frame);
  void stopAt(std::string_view label);
  void playFrom(int frame);
  void playFrom(std::string_view label);
  void nextFrame();

  // Enters frame 1 if the clip has not been built yet; it is called as the clip is added to a
  // parent.
  void start();
  // One frame tick of a playing clip. The runtime calls it.
  void tick();

 protected:
  void addedToParent() override { start(); }

 private:
  struct Placement {
    int first;
    int last;
    Factory factory;
    std::weak_ptr<DisplayObject> instance;
  };
  void enter(int frame, bool play);
  int resolve(std::string_view label) const;

  int total_;
  int frame_ = 1;
  bool playing_ = false;
  bool started_ = false;
  bool autoPlay_ = false;
  bool loops_ = false;
  bool wraps_ = false;
  unsigned generation_ = 0;
  std::vector<std::string> labels_;  // index frame-1
  std::vector<Action> actions_;      // index frame-1
  std::vector<Placement> placements_;
};

}  // namespace lw
