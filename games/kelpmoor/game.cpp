// The Kelpmoor module: its configuration, handed to the engine's timeline.

#include "engine/game_timeline.h"
#include "game.h"
#include "platform/module.h"

namespace kelpmoor {

lw::engine::GameConfig makeConfig() {
  lw::engine::GameConfig c;
  c.title = "Kelpmoor";
  c.instructions = kInstructions;
  c.walkthrough = kWalkthrough;
  c.goverFrame = kGoverFrame;
  c.roomArrows = {{{false, true}, {true, true}, {true, false}}};
  c.pauseRaisesPanel = true;
  c.visibleSlots = 4;
  c.gameEndDelayMs = 500;
  c.backTables = backTables();
  c.scenes = makeScenes();
  c.var = makeVarSpec();
  c.hand = makeHandTables();
  c.steps = makeSteps();
  c.effectFrames = 14;
  // A folk air on a reed, in the dorian mode, slow as the tide.
  c.sound.root = 57;
  c.sound.scale = lw::synth::kDorian;
  c.sound.tempo = 72;
  c.sound.timbre = lw::synth::Timbre::Reed;
  // Peat, kelp and brass.
  auto& t = c.theme;
  t.backdrop = 0x14303d;
  t.panel = 0x2b3f33;
  t.panelEdge = 0xc99a3b;
  t.button = 0xc99a3b;
  t.buttonOver = 0xe8c66a;
  t.buttonDown = 0xa07a22;
  t.buttonText = 0x2a1a10;
  t.text = 0xf6e6b8;
  t.titleArt = "kelpmoor/title.svg";
  t.instructionsArt = "kelpmoor/instructions.svg";
  t.goverArt = "kelpmoor/gover.svg";
  return c;
}

}  // namespace kelpmoor

LATCHWORK_MODULE(new lw::engine::GameTimeline(kelpmoor::makeConfig()))
