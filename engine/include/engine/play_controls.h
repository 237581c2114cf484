#pragma once

// The controls that stand over every play scene, where they stand, and the check that keeps a
// scene's pressable objects out from under them. The engine places its play clips from these
// boxes, so the check and the screen cannot drift apart.

#include <string>
#include <vector>

#include "engine/game_config.h"
#include "platform/display.h"
#include "platform/stage.h"

namespace lw::engine::controls {

inline constexpr lw::Rect kClock{8, 48, 112, 40, false};        // the clock plate
inline constexpr lw::Rect kMenuButton{736, 46, 56, 56, false};  // opens the menu panel
inline constexpr lw::Rect kLeftArrow{6, 196, 56, 88, false};    // rooms with a room on the left
inline constexpr lw::Rect kRightArrow{738, 196, 56, 88, false};
inline constexpr lw::Rect kBackArrow{730, 404, 62, 62, false};    // close-ups: back to the room
inline constexpr lw::Rect kCloseButton{736, 112, 56, 56, false};  // zoom windows
// The bar's band along the bottom: its tray, its arrows and the items filed in it.
inline constexpr lw::Rect kBar{0, 402, lw::stage::kWidth, 78, false};

// The smallest box a finger can be asked to press.
inline constexpr double kMinTouch = 44;

struct Control {
  const char* name;
  lw::Rect box;
};

// The controls over a scene of this kind, in that order: the banner band, the clock, home, the
// menu button, the bar, then the arrows a room shows, the back arrow of a close-up or the close
// button of a zoom window.
std::vector<Control> over(SceneKind kind, RoomArrows arrows = {});

// Whether a box stands clear of every control over a scene of this kind; a table of boxes can
// be checked when it is compiled.
constexpr bool clearOf(lw::Rect box, SceneKind kind, RoomArrows arrows = {}) {
  for (lw::Rect c : {lw::stage::kBannerBand, kClock, lw::stage::kHomeButton, kMenuButton, kBar})
    if (box.overlaps(c)) return false;
  switch (kind) {
    case SceneKind::Room:
      return !(arrows.left && box.overlaps(kLeftArrow)) &&
             !(arrows.right && box.overlaps(kRightArrow));
    case SceneKind::CloseUp:
      return !box.overlaps(kBackArrow);
    case SceneKind::Zoom:
      return !box.overlaps(kCloseButton);
  }
  return true;
}

// A pressable object that a control covers: its dotted path under the scene's root, its box on
// the stage and the control's name.
struct Overlap {
  std::string object;
  lw::Rect box;
  std::string control;
};

// Every pressable object among `objects` and inside them whose box on the stage meets one of
// `over`. Pressable: visible with its ancestors and taking input, and listening to a press or a
// click, or named hit<K>, or named after one of `items` (a reward a puzzle shows at its end
// frame listens only once it is offered). The boxes are read from the live display tree, through
// every ancestor's transform; one that reaches past the stage's edge is reported too.
std::vector<Overlap> overlaps(const std::vector<const lw::DisplayObject*>& objects,
                              const std::vector<Control>& over,
                              const std::vector<std::string>& items = {});

}  // namespace lw::engine::controls
