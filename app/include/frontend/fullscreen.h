#pragma once

// F11 and Alt+Enter switch the app between a window and the whole screen. The stage is fitted to
// whatever size the window has, so it keeps its fit either way.

#include <SDL2/SDL.h>

namespace lw::frontend {

// Whether a key event asks for the switch: F11 alone, or Enter (either one) with Alt, pressed
// down, not held (a held key would flip the window back and forth).
bool isFullscreenToggle(const SDL_KeyboardEvent& key);

// Switches the window between a window and fullscreen at the desktop's own resolution (no mode
// change, so switching is quick and the desktop is left as it was). Returns whether the window
// is fullscreen afterwards.
bool toggleFullscreen(SDL_Window* window);

}  // namespace lw::frontend
