#pragma once

// The stage every layer draws on, and the two places on it that belong to the app rather than to
// a game: the band at the top that the test banner takes, and the shell's home button, which
// stands over every game. The shell places home from here; the engine keeps a game's pressable
// objects clear of both.

#include "platform/geometry.h"

namespace lw::stage {

inline constexpr double kWidth = 800;
inline constexpr double kHeight = 480;

// The banner is drawn above everything across the top: nothing a player must reach stands in it.
inline constexpr Rect kBannerBand{0, 0, kWidth, 40, false};

// The shell's home button, top left, beside the games' clock plate.
inline constexpr Rect kHomeButton{128, 44, 56, 56, false};

}  // namespace lw::stage
