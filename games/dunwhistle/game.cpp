#include "game.h"

#include "pictures.h"
#include "platform/module.h"

namespace dunwhistle {

using namespace lw::engine;

GameConfig makeConfig() {
  GameConfig c;
  c.title = "Dunwhistle";
  c.instructions = kInstructions;
  c.walkthrough = kWalkthrough;
  c.goverFrame = 35;
  c.roomArrows = {RoomArrows{false, true}, RoomArrows{true, false}, RoomArrows{true, false}};
  c.pauseRaisesPanel = false;
  c.visibleSlots = 6;
  c.gameEndDelayMs = 300;
  c.backTables = backTables();
  c.scenes = scenes();
  c.var = varSpec();
  c.hand = handTables();
  c.steps = makeSteps();
  c.sound.root = 62;
  c.sound.scale = lw::synth::kDorian;
  c.sound.tempo = 76;
  c.sound.timbre = lw::synth::Timbre::Reed;
  c.theme.backdrop = 0x2a3a2e;
  c.theme.panel = 0x3b2c22;
  c.theme.panelEdge = 0xd6ab45;
  c.theme.button = 0xd6ab45;
  c.theme.buttonOver = 0xe8c060;
  c.theme.buttonDown = 0xa88428;
  c.theme.buttonText = 0x2a1c10;
  c.theme.text = 0xf6ecd0;
  c.theme.titleArt = asset("title");
  c.theme.instructionsArt = asset("instructions");
  c.theme.goverArt = asset("gover");
  c.theme.arrowLeft = asset("icon_left");
  c.theme.arrowRight = asset("icon_right");
  c.theme.arrowBack = asset("icon_back");
  c.theme.menuButton = asset("icon_menu");
  c.theme.soundOn = asset("icon_sound_on");
  c.theme.soundOff = asset("icon_sound_off");
  c.theme.pauseIcon = asset("icon_pause");
  c.theme.resumeIcon = asset("icon_resume");
  c.theme.bookIcon = asset("icon_book");
  c.theme.closeIcon = asset("icon_close");
  return c;
}

DunwhistleTimeline::DunwhistleTimeline() : GameTimeline(makeConfig()) {}

}  // namespace dunwhistle

LATCHWORK_MODULE(new dunwhistle::DunwhistleTimeline())
