/*
 * Recognises the keys that switch fullscreen, F11 without Alt or Enter with Alt, and makes the
 * switch on a window.
 */
#include "frontend/fullscreen.h"

#include <string>

#include "platform/services.h"

namespace lw::frontend {

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  // Repeats are ignored, or a held key would flip the window back and forth.
  if (key.type != SDL_KEYDOWN || key.repeat) return false;
  const Uint16 mod = key.keysym.mod;
  if (mod & (KMOD_CTRL | KMOD_GUI)) return false;
  switch (key.keysym.sym) {
    case SDLK_F11:
      return !(mod & KMOD_ALT);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return (mod & KMOD_ALT) != 0;
    default:
      return false;
  }
}

bool toggleFullscreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    lw::debugLog(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
    // The returned state is the one in effect, unchanged after a failure.
    return full;
  }
  return !full;
}

}  // namespace lw::frontend
