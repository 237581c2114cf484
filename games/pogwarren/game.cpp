// Pogwarren's configuration: everything the engine needs to run this game, put together from the
// game's tables.

#include "game.h"

#include "engine/game_timeline.h"
#include "platform/module.h"

namespace pogwarren {

lw::engine::VarSpec varSpec() {
  lw::engine::VarSpec v;
  v.flags("rect", 1, 4, "Taken").flags("round", 1, 4, "Taken").flags("num", 1, 4, "Taken");
  v.flags("stick", 1, 3, "Taken");
  v.flags({"paper1", "ring1", "key1", "tor1", "tor2"}, "Taken");
  v.flags("rect", 1, 4, "Hitted").flags("round", 1, 4, "Hitted").flags("num", 1, 4, "Hitted");
  v.flags({"stick3", "ring1", "key1", "tor1", "tor2"}, "Hitted");
  v.counters("hittedNum", 1, 2);
  v.flags("clueseen", 1, 8).flags("coloropen", 1, 8).flag("tf1");
  return v;
}

lw::engine::GameConfig config() {
  lw::engine::GameConfig c;
  c.title = "Pogwarren";
  c.instructions = instructionsText();
  c.walkthrough = walkthroughText();
  c.goverFrame = kGoverFrame;
  // The same engine variants as the first game: three rooms in a row, pause raises the panel,
  // four slots in the bar, the game ends 500 ms after the door's last frame.
  c.roomArrows = {{{false, true}, {true, true}, {true, false}}};
  c.pauseRaisesPanel = true;
  c.visibleSlots = 4;
  c.gameEndDelayMs = 500;
  c.backTables = backTables();
  c.scenes = scenes();
  c.var = varSpec();
  c.hand = handTables();
  c.steps = steps();

  // A plucked, pentatonic tune, like a fiddler at a hedge dance.
  c.sound.root = 62;
  c.sound.scale = lw::synth::kPentatonic;
  c.sound.tempo = 96;
  c.sound.timbre = lw::synth::Timbre::Pluck;

  // Soil, lantern light and carrot.
  auto& t = c.theme;
  t.backdrop = 0x2b1d14;
  t.panel = 0x5a3d2b;
  t.panelEdge = 0xf2b84b;
  t.button = 0xe8762d;
  t.buttonOver = 0xf29a4a;
  t.buttonDown = 0xb4541a;
  t.buttonText = 0x2b1d14;
  t.text = 0xf3e6c8;
  t.titleArt = "pogwarren/title.svg";
  t.instructionsArt = "pogwarren/instructions.svg";
  t.goverArt = "pogwarren/gover.svg";
  return c;
}

}  // namespace pogwarren

LATCHWORK_MODULE(new lw::engine::GameTimeline(pogwarren::config()))
