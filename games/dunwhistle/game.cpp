/*
 * Assembles the game's settings and hands them to the engine. makeConfig fills a GameConfig from
 * literals and from tables that other functions return, and the timeline's constructor passes the
 * result to its GameTimeline base. The module macro is given the expression that creates that
 * timeline.
 */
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
  c.goverFrame = kGoverFrame;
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
  // A reference, so the assignments below land in c.theme; a plain auto would fill a copy that is
  // dropped on return.
  auto& t = c.theme;
  t.backdrop = 0x2a3a2e;
  t.panel = 0x3b2c22;
  t.panelEdge = 0xd6ab45;
  t.button = 0xd6ab45;
  t.buttonOver = 0xe8c060;
  t.buttonDown = 0xa88428;
  t.buttonText = 0x2a1c10;
  t.text = 0xf6ecd0;
  t.titleArt = asset("title");
  t.instructionsArt = asset("instructions");
  t.goverArt = asset("gover");
  t.arrowLeft = asset("icon_left");
  t.arrowRight = asset("icon_right");
  t.arrowBack = asset("icon_back");
  t.menuButton = asset("icon_menu");
  t.soundOn = asset("icon_sound_on");
  t.soundOff = asset("icon_sound_off");
  t.pauseIcon = asset("icon_pause");
  t.resumeIcon = asset("icon_resume");
  t.bookIcon = asset("icon_book");
  t.closeIcon = asset("icon_close");
  return c;
}

// makeConfig runs before either base exists, so it must stay a free function that needs nothing
// from the timeline.
DunwhistleTimeline::DunwhistleTimeline() : GameTimeline(makeConfig()) {}

}  // namespace dunwhistle

LATCHWORK_MODULE(new dunwhistle::DunwhistleTimeline())
