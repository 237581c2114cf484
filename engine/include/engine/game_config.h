#pragma once

// What a game module hands the engine: everything that differs from one game to another, as data.
// The engine never asks which game it runs; it reads these fields.
//
// Frame layout of the root clip, the same in every game: 1 title, 2 instructions (label "start",
// the target of play again), 3 "init", scene "p<N>" at frame N + 3, "gover" at goverFrame.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/steps.h"
#include "engine/use_rules.h"
#include "engine/var.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/synth.h"

namespace lw::engine {

class GameTimeline;

// Makes one object that stands on a frame; it is called afresh at every entry into the frame.
using Factory = lw::Clip::Factory;

enum class SceneKind { Room, CloseUp, Zoom };

// The listener a room's hotspots are registered under, named by its key: each has a table of its
// own from hotspot number to scene.
enum class HotspotHandler { hitfun, hitfun3, hitfun4, hitfun5 };

struct RoomArrows {
  bool left = false;
  bool right = false;
};

// One scene "p<number>" of a game's scene table.
struct SceneDef {
  int number = 0;
  SceneKind kind = SceneKind::CloseUp;

  // Rooms: the handler of the room's hotspots and the number of its first hotspot. The room's
  // hotspots are hit<first> onwards, one per entry of the room's back table; hotspot j of the
  // room opens the scene of the table's entry j.
  HotspotHandler handler = HotspotHandler::hitfun;
  int firstHotspot = 0;
  // Rooms: pictures of items (children named after the item) hidden once <item>Taken is set.
  std::vector<std::string> picturesUntilTaken;

  // Close-ups: items lying in the scene, offered for pick-up on every entry.
  std::vector<std::string> pickUps;
  // Close-ups: flags set on every entry (clue flags).
  std::vector<std::string> onEntry;

  // Everything that stands on the scene, bottom to top: backdrop, hotspots, item pictures,
  // pick-ups, puzzle clips. Each object is a direct child of the root while the scene is shown.
  std::vector<Factory> layout;

  // Runs last in the scene's frame action, for what only this game does on entry.
  std::function<void(GameTimeline&)> onEnter;
};

// Colours and pictures of the engine's own screens and controls. Every picture is an SVG symbol
// under assets/; an empty symbol keeps the engine's default.
struct PlayTheme {
  std::uint32_t backdrop = 0x1d2b3a;  // title, instructions and game-over backgrounds
  std::uint32_t panel = 0x2f4858;     // menu panel, walkthrough window
  std::uint32_t panelEdge = 0xf6ae2d;
  std::uint32_t button = 0xf6ae2d;  // push buttons, the walkthrough's thumb
  std::uint32_t buttonOver = 0xffc857;
  std::uint32_t buttonDown = 0xd98e04;
  std::uint32_t buttonText = 0x1d2b3a;
  std::uint32_t text = 0xf4f1de;    // words on the panels and screens
  std::uint32_t accent = 0xf2c45a;  // the clock and the score
  // The rim of every control over a play: a light ring outside a dark one, so that one of them
  // stands out from any room behind the control, light or dark.
  std::uint32_t rimLight = 0xfff4d8;
  std::uint32_t rimDark = 0x1c1410;
  std::string titleArt;             // drawn across the whole title screen
  std::string instructionsArt;
  std::string goverArt;
  std::string arrowLeft = "engine/arrow_left.svg";
  std::string arrowRight = "engine/arrow_right.svg";
  std::string arrowBack = "engine/arrow_back.svg";
  std::string menuButton = "engine/menu.svg";
  std::string soundOn = "engine/sound_on.svg";
  std::string soundOff = "engine/sound_off.svg";
  std::string pauseIcon = "engine/pause.svg";
  std::string resumeIcon = "engine/resume.svg";
  std::string bookIcon = "engine/book.svg";
  std::string outlineIcon = "engine/outline.svg";
  std::string closeIcon = "engine/close.svg";
};

struct GameConfig {
  // The game's name, shown on the title screen.
  std::string title;
  std::string instructions;
  // The complete walkthrough, shown in the walkthrough window. Paragraphs are separated by "\n".
  std::string walkthrough;

  int goverFrame = 0;
  // Arrows shown in rooms "p1", "p2", "p3".
  std::array<RoomArrows, 3> roomArrows{};
  // Whether pausing also sends the menu panel up.
  bool pauseRaisesPanel = true;
  // Inventory slots the bar shows.
  int visibleSlots = 4;
  // Delay between the final animation's last frame and the game end.
  double gameEndDelayMs = 500;
  // Host of the more-games page; empty: the build's setting.
  std::string moreGamesHost;

  // Back tables: backTables[K-1] lists the numbers of the scenes whose back arrow leads to room
  // "p<K>", in the order of the room's hotspots.
  std::array<std::vector<int>, 3> backTables;
  // Every scene of the game: the three rooms, the close-ups and the zoom windows.
  std::vector<SceneDef> scenes;
  // The game's members of the flag store.
  VarSpec var;

  // The sound of the game: its cues and music are made from this theme when the module loads.
  lw::synth::Theme sound;
  PlayTheme theme;
  // Frames of the tap effect: rest at 1, plays 2..effectFrames once.
  int effectFrames = 14;
  // The hand's tables: use rules in the game's order, zoom items and the zoom windows' close
  // cases.
  HandTables hand;
  // Folder under assets/ of the game's own bar and bar arrows (bar4.svg or bar6.svg,
  // bar_left.svg, bar_right.svg); empty: the engine's.
  std::string barArt;
  // The order of play, row by row (games/<game>/steps.cpp).
  GameSteps steps;
};

}  // namespace lw::engine
