#include "engine/menu_panel.h"

#include "engine/game_timeline.h"
#include "engine/walkthrough_window.h"
#include "platform/stage.h"
#include "play_clips.h"

namespace lw::engine {

namespace {

// The sound switch: frame 1 looks like sound on, frame 2 like sound off.
std::shared_ptr<lw::Clip> muteClip(lw::Rect box, const PlayTheme& t) {
  auto m = std::make_shared<lw::Clip>("mute", 2);
  m->setPosition(box.x, box.y);
  const lw::Rect local = lw::Rect::of(0, 0, box.w, box.h);
  m->place(1, 1, [t, local] { return std::make_shared<lw::Art>("soundOn", t.soundOn, local); });
  m->place(2, 2, [t, local] { return std::make_shared<lw::Art>("soundOff", t.soundOff, local); });
  m->setChildInputEnabled(false);
  m->setHandCursor(true);
  return m;
}

}  // namespace

MenuPanel::MenuPanel(const PlayTheme& t) : lw::Clip("walkBg", 1) {
  setY(kHiddenY);
  // The panel drops from above the stage, through the banner band. Drawn only below the band, it
  // comes out of the band's lower edge as it slides and goes back into it, so no part of it is
  // ever hidden under the banner; at rest it stands wholly below the band, untouched. The mask
  // is held outside the display tree, so its box stays put on the stage while the panel moves.
  const lw::Rect band = lw::stage::kBannerBand;
  setMask(std::make_shared<lw::Shape>(
      "belowBanner", lw::Shape::Kind::Rect,
      lw::Rect::of(0, band.bottom(), lw::stage::kWidth, lw::stage::kHeight - band.bottom()),
      0x000000));
  // The card stands clear of the banner band and of the shell's home button at the top left.
  auto card = std::make_shared<lw::Shape>("card", lw::Shape::Kind::RoundRect,
                                  lw::Rect::of(196, 50, 408, 262), t.panel);
  card->setRadius(18);
  card->setStroke(t.panelEdge, 3);
  addChild(card);
  addChild(art::words("menuTxt", lw::Rect::of(214, 70, 240, 40), "MENU", 28, t.text, true,
                      lw::TextField::Align::Left));
  addChild(art::rimmedButton("closeBtn", lw::Rect::of(538, 62, 52, 52), t.closeIcon, t));

  addChild(muteClip(lw::Rect::of(214, 128, 76, 76), t));
  addChild(art::iconButton("pauseBtn", lw::Rect::of(310, 128, 76, 76), t.pauseIcon, t));
  addChild(art::iconButton("showBtn", lw::Rect::of(406, 128, 76, 76), t.outlineIcon, t));
  addChild(art::iconButton("textBtn", lw::Rect::of(502, 128, 76, 76), t.bookIcon, t));
  const char* labels[] = {"SOUND", "PAUSE", "SHOW", "HELP"};
  for (int i = 0; i < 4; ++i)
    addChild(art::words("", lw::Rect::of(206 + i * 96, 214, 92, 24), labels[i], 16, t.text));
  auto note = art::words("showTxt", lw::Rect::of(212, 246, 376, 50),
                         "SHOW outlines what you can tap here. HELP has a hint and the walkthrough.",
                         14, t.text, false);
  note->setMultiline(true);
  addChild(note);

  setFrameAction(1, [this] {
    stop();
    if (auto* c = childByName("closeBtn"))
      c->on(lw::EventType::Click, "closeFunc", [this](const lw::Event& e) { raisePanel(e); });
    if (auto* b = childByName("textBtn"))
      b->on(lw::EventType::Click, "textFunc", [this](const lw::Event& e) { openWalkthrough(e); });
    if (auto* b = childByName("showBtn"))
      b->on(lw::EventType::Click, "showFunc", [this](const lw::Event& e) { outlinePressables(e); });
  });
}

void MenuPanel::outlinePressables(const lw::Event& e) {
  raisePanel(e);
  if (auto* game = dynamic_cast<GameTimeline*>(parent())) game->showPressables();
}

void MenuPanel::raisePanel(const lw::Event&) {
  lw::runtime().tween(*this, {{{"y", kHiddenY}}, 0.5});
}

void MenuPanel::openWalkthrough(const lw::Event&) {
  lw::Container* host = parent();
  if (!host) return;
  if (auto* panel = host->childByName("walkBg"))
    lw::runtime().tween(*panel, {{{"y", kHiddenY}}, 0.5});
  if (auto* walk = host->childByName("walk")) {
    if (auto* w = dynamic_cast<WalkthroughWindow*>(walk)) w->resetHint();
    lw::runtime().tween(*walk, {{{"x", WalkthroughWindow::kShownX}}, 1.0, lw::Ease::BounceOut});
  }
}

}  // namespace lw::engine
