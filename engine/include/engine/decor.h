#pragma once

// Decor that answers a press: a thing in a scene that the player may well try (a vase, a
// painting, a loose board) but that holds nothing. A press on it gives a short sideways wiggle,
// the soft "nothing" sound and, by the press, the caption "Nothing here" for a moment, so the
// player sees the tap was heard and that nothing is there.
// The answer changes no flag, starts no timer of the game and leaves the object where it stood.
//
//   SceneDef{.number = 4, .layout = {backdrop("room4"), decor({"vase", "kelpmoor/vase.svg",
//            lw::Rect::of(-30, -40, 60, 80), {510, 300}}), ...}}

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/geometry.h"

namespace lw::engine {

// The sound of the answer, one of every game's cues.
inline constexpr const char* kNothingSound = "nothing";
// The name under which the answer listens for presses; the outline of what can be tapped leaves
// out objects that only answer this way.
inline constexpr const char* kNothingHandler = "nothing_fun";
// How long a wiggle lasts and how far it swings either way, in stage pixels.
inline constexpr double kWiggleSeconds = 0.32;
inline constexpr double kWiggleSwing = 5;
// A bar item that fitted nothing shakes longer and wider, under a red ring, so that the answer
// is still to be seen when the player looks back from the target to the bar.
inline constexpr double kFailedUseSeconds = 0.6;
inline constexpr double kFailedUseSwing = 9;

// The caption that shows by the press for kCaptionSeconds beside the wiggle and the sound, and
// the one by the target of a use that fitted nothing. It stays long enough to be read by a
// player who looks first at what the tap did and only then at the words: plain for well over a
// second, then fading.
inline constexpr const char* kNothingCaption = "Nothing here";
inline constexpr const char* kRefusedCaption = "That does nothing here";
inline constexpr double kCaptionSeconds = 2.4;

// The relative luminance of a colour and the contrast of two (1 .. 21), as readability is
// measured; and the label colour a caption's words stand on: the game's panel colour, deepened
// (or lightened) until the words reach a contrast of 4.5.
double relativeLuminance(std::uint32_t rgb);
double contrastRatio(std::uint32_t a, std::uint32_t b);
std::uint32_t captionPlate(std::uint32_t panel, std::uint32_t text);

// Shakes the object sideways for `seconds` and leaves it at the x it had. A wiggle asked for
// while one runs starts again from the same resting place, so repeated taps never walk it away.
// `swing` is in the object's parent's units.
void wiggle(lw::DisplayObject& obj, double swing = kWiggleSwing, double seconds = kWiggleSeconds);
// Whether the object is in the middle of a wiggle.
bool wiggling(const lw::DisplayObject& obj);
// Ends a wiggle under way at once, the object back at its resting x; for code that is about to
// move the object itself (a bar item sliding to another slot).
void endWiggle(lw::DisplayObject& obj);

// Makes the object answer each press with a wiggle, the "nothing" sound and the caption (shown
// by the game the object stands in). Calling it again on
// the same object adds nothing.
void answerNothing(lw::DisplayObject& obj);
// Whether the object answers presses only with "nothing here".
bool answersNothing(const lw::DisplayObject& obj);

// One piece of decor of a scene's layout: a picture at a place in the root, answering presses.
struct DecorSpec {
  std::string name;
  std::string art;  // SVG symbol under assets/
  lw::Rect box;     // the picture's box around its origin
  lw::Point at;     // where its origin stands
};
lw::Clip::Factory decor(DecorSpec spec);

}  // namespace lw::engine
