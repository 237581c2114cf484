#pragma once

// The engine's own objects: the buttons and texts of the title, instructions and game-over
// screens, and the play clips that stand on every frame of a play. Each function makes a fresh
// object, as a frame placement needs.

#include <memory>
#include <string>

#include "engine/game_config.h"
#include "platform/platform.h"

namespace lw::engine::art {

// Stage layout of the play clips.
inline constexpr double kStageW = lw::stage::kWidth;
inline constexpr double kStageH = lw::stage::kHeight;

// A push button with a word on it. The button itself takes the pointer (its looks do not), so a
// press and the release that follows land on the same object and make a click.
std::shared_ptr<lw::PushButton> button(std::string name, lw::Rect box, const std::string& label,
                                       const PlayTheme& theme);
// A full-stage background: the theme's picture, or a plain backdrop.
std::shared_ptr<lw::DisplayObject> backdrop(std::string name, const std::string& symbol,
                                            const PlayTheme& theme);
std::shared_ptr<lw::TextField> words(std::string name, lw::Rect box, std::string text, double size,
                                     std::uint32_t color, bool bold = false,
                                     lw::TextField::Align align = lw::TextField::Align::Center);
// A round control: a disc with an icon, as one object that takes the pointer.
std::shared_ptr<lw::Clip> iconButton(std::string name, lw::Rect box, const std::string& symbol,
                                     const PlayTheme& theme);

// The two-tone rim of a control, laid at the bottom of `control` along the edge of `box` (in the
// control's own space), and the box left inside it for the control's face.
inline constexpr double kRimWidth = 5;
lw::Rect addRim(lw::Container& control, lw::Rect box, double radius, const PlayTheme& theme);
// A control over the play scenes: an icon button in a two-tone rim, the rim on the edge of `box`.
std::shared_ptr<lw::Clip> rimmedButton(std::string name, lw::Rect box, const std::string& symbol,
                                       const PlayTheme& theme);

// Play clips.
std::shared_ptr<lw::Clip> arrow(std::string name, lw::Rect box, const std::string& symbol,
                                const PlayTheme& theme);
std::shared_ptr<lw::DisplayObject> clockPlate(const PlayTheme& theme);
std::shared_ptr<lw::TextField> clock(const PlayTheme& theme);
std::shared_ptr<lw::Clip> pauseScreen(const PlayTheme& theme);
std::shared_ptr<lw::Clip> closeButton(const PlayTheme& theme);

// Wraps text into lines of at most `width` pixels at a font size, by an estimate of the width of
// DejaVu Sans (the renderer does not rewrap single-line fields).
std::vector<std::string> wrap(const std::string& text, double width, double size);

}  // namespace lw::engine::art
