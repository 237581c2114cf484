/*
 * Starts SDL video and SDL_ttf afresh around each test and hands out software renderers on hidden
 * windows, which the fixture owns until TearDown. A test draws through makeRenderer(), copies the
 * result out with pixels() and splits colours with red(), green() and blue().
 */
#pragma once

// Tests that draw: SDL on its offscreen video driver, a software renderer on a window of the
// size asked for, and the pixels read back.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "harness/harness.h"

namespace lw::frontend::test {

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver names when its subsystems start, so they are set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
  }
  void TearDown() override {
    // Each renderer goes before its window, and both before SDL_Quit.
    for (auto& [w, r] : windows_) {
      SDL_DestroyRenderer(r);
      SDL_DestroyWindow(w);
    }
    TTF_Quit();
    SDL_Quit();
    SDL_TLSCleanup();
  }
  SDL_Renderer* makeRenderer(int w, int h) {
    SDL_Window* win = SDL_CreateWindow("t", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    EXPECT_NE(win, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    EXPECT_NE(r, nullptr) << SDL_GetError();
    windows_.emplace_back(win, r);
    return r;
  }
  static std::vector<std::uint32_t> pixels(SDL_Renderer* r, int w, int h) {
    std::vector<std::uint32_t> px(std::size_t(w) * h);
    // A null rectangle reads the whole viewport, so w and h must match the renderer's size: too
    // small an h would let SDL write past px.
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
    return px;
  }

  lw::test::Harness h;

 private:
  std::vector<std::pair<SDL_Window*, SDL_Renderer*>> windows_;
};

inline int red(std::uint32_t c) {
  return int(c >> 16 & 0xFF);
}
inline int green(std::uint32_t c) {
  return int(c >> 8 & 0xFF);
}
inline int blue(std::uint32_t c) {
  return int(c & 0xFF);
}

}  // namespace lw::frontend::test
