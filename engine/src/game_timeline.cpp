#include "engine/game_timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/menu_panel.h"
#include "engine/play_controls.h"
#include "engine/walkthrough_window.h"
#include "platform/synth.h"
#include "play_clips.h"

namespace lw::engine {

namespace {

constexpr int kTitleFrame = 1;
constexpr int kInstructionsFrame = 2;
constexpr int kInitFrame = 3;
constexpr const char* kMoreGamesPath = "/store/apps/developer";
constexpr const char* kMoreGamesQuery = "id=Zintaro&hl=en";

// The title's lesson: what a tap does, how items are taken, and the two ways to use them.
std::shared_ptr<lw::DisplayObject> howToPlay(const PlayTheme& t) {
  struct Panel {
    const char* art;
    const char* words;
  };
  const Panel panels[] = {
      {"engine/howto_look.svg", "Tap things to look closer."},
      {"engine/howto_take.svg", "Tap an item to take it into your bar."},
      {"engine/howto_use.svg", "Drag an item to where it belongs, or tap it, then tap there."},
  };
  auto c = std::make_shared<lw::Container>("howToPlay");
  for (int i = 0; i < 3; ++i) {
    const double x = 64 + i * 232;
    auto card = std::make_shared<lw::Shape>("", lw::Shape::Kind::RoundRect, lw::Rect::of(x, 132, 208, 180),
                                    0x000000, 0.36);
    card->setRadius(14);
    c->addChild(card);
    c->addChild(std::make_shared<lw::Art>("", panels[i].art, lw::Rect::of(x + 4, 140, 200, 110)));
    auto words = art::words("", lw::Rect::of(x + 8, 250, 192, 58), panels[i].words, 15, t.text);
    words->setMultiline(true);
    c->addChild(words);
  }
  c->setInputEnabled(false);
  c->setChildInputEnabled(false);
  return c;
}

std::string twoDigits(std::int64_t v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s = "0" + s;
  return s;
}

}  // namespace

GameTimeline::GameTimeline(GameConfig config)
    : lw::Clip("game", 1), Var(config.var), config_(std::move(config)) {
  lw::Runtime& rt = lw::runtime();
  // The module's sounds belong to its scope: they go when the module is unloaded.
  rt.audio().setLibrary(rt.currentScope(), lw::synth::gameSounds(config_.sound));
  buildFrames();
}

GameTimeline::~GameTimeline() = default;

lw::Stage& GameTimeline::stageOf() const {
  return lw::runtime().stage();
}

void GameTimeline::after(double ms, std::function<void()> fn) {
  // Tied to the root: once the module is off display, nothing of it runs.
  lw::runtime().setTimeout(ms, std::move(fn), shared_from_this());
}

void GameTimeline::buildFrames() {
  // A scene needs a number of its own from 1 on: "p0" would take the init frame's place.
  std::vector<SceneDef> scenes;
  for (SceneDef& s : config_.scenes) {
    const bool taken = std::any_of(scenes.begin(), scenes.end(),
                                   [&](const SceneDef& o) { return o.number == s.number; });
    const bool badRoom = s.kind == SceneKind::Room && (s.number < 1 || s.number > 3);
    if (s.number < 1 || taken || badRoom) {
      lw::debugLog("game '" + config_.title + "': scene p" + std::to_string(s.number) +
                   (taken     ? " is declared twice"
                    : badRoom ? " is declared a room; rooms are p1 to p3"
                              : " has no frame") +
                   "; left out");
      continue;
    }
    scenes.push_back(std::move(s));
  }
  config_.scenes = std::move(scenes);
  for (const SceneDef& s : config_.scenes)
    lastSceneFrame_ = std::max(lastSceneFrame_, s.number + 3);
  if (config_.goverFrame <= lastSceneFrame_) {
    lw::debugLog("game '" + config_.title + "': the game-over frame " +
                 std::to_string(config_.goverFrame) + " does not follow the last scene frame " +
                 std::to_string(lastSceneFrame_));
    config_.goverFrame = lastSceneFrame_ + 1;
  }
  setTotalFrames(config_.goverFrame);
  setLabel(kInstructionsFrame, "start");
  setLabel(kInitFrame, "init");
  setLabel(config_.goverFrame, "gover");

  // Room K's hotspot j opens the scene of entry j of back table K.
  for (const SceneDef& s : config_.scenes) {
    setLabel(s.number + 3, "p" + std::to_string(s.number));
    if (s.kind != SceneKind::Room) continue;
    auto& table = hotspotTables_[s.handler];
    const std::vector<int>& back = config_.backTables[std::size_t(s.number - 1)];
    for (std::size_t j = 0; j < back.size(); ++j)
      table[s.firstHotspot + int(j)] = "p" + std::to_string(back[j]);
  }

  // Placement order is depth order: screens and scenes below, play clips above them.
  placeScreens();
  for (const SceneDef& s : config_.scenes) {
    const int f = s.number + 3;
    for (const Factory& make : s.layout) place(f, f, make);
    if (s.kind == SceneKind::Zoom) {
      const PlayTheme theme = config_.theme;
      place(f, f, [theme] { return art::closeButton(theme); });
    }
  }
  placePlayClips();

  setFrameAction(kTitleFrame, [this] { titleFrame(); });
  setFrameAction(kInstructionsFrame, [this] { instructionsFrame(); });
  setFrameAction(kInitFrame, [this] { initFrame(); });
  setFrameAction(config_.goverFrame, [this] { goverFrame(); });
  for (const SceneDef& s : config_.scenes) {
    const SceneDef* def = &s;  // config_ is never changed after this point
    switch (s.kind) {
      case SceneKind::Room:
        setFrameAction(s.number + 3, [this, def] { roomFrame(*def); });
        break;
      case SceneKind::CloseUp:
        setFrameAction(s.number + 3, [this, def] { closeUpFrame(*def); });
        break;
      case SceneKind::Zoom:
        setFrameAction(s.number + 3, [this, def] { zoomFrame(*def); });
        break;
    }
  }
}

void GameTimeline::placeScreens() {
  const PlayTheme t = config_.theme;
  const std::string title = config_.title;
  const std::string instructions = config_.instructions;

  place(kTitleFrame, kTitleFrame, [t] { return art::backdrop("titleBg", t.titleArt, t); });
  place(kTitleFrame, kTitleFrame, [t, title] {
    return art::words("titleTxt", lw::Rect::of(196, 48, 408, 76), title, 58, t.text, true);
  });
  // How to play, before the first play: three pictures, each with a few words.
  place(kTitleFrame, kTitleFrame, [t] { return howToPlay(t); });
  place(kTitleFrame, kTitleFrame,
        [t] { return art::button("playbtn", lw::Rect::of(290, 324, 220, 66), "PLAY", t); });
  place(kTitleFrame, kTitleFrame,
        [t] { return art::button("moregames", lw::Rect::of(290, 404, 220, 52), "MORE GAMES", t); });

  place(kInstructionsFrame, kInstructionsFrame,
        [t] { return art::backdrop("instructionsBg", t.instructionsArt, t); });
  place(kInstructionsFrame, kInstructionsFrame, [t] {
    return art::words("howTxt", lw::Rect::of(196, 60, 408, 50), "How to play", 36, t.text, true);
  });
  place(kInstructionsFrame, kInstructionsFrame, [t, instructions] {
    auto c = std::make_shared<lw::Container>("instructionsTxt");
    double y = 130;
    for (const std::string& line : art::wrap(instructions, 600, 20)) {
      c->addChild(art::words("", lw::Rect::of(100, y, 600, 28), line, 20, t.text, false,
                             lw::TextField::Align::Left));
      y += 28;
    }
    c->setChildInputEnabled(false);
    c->setInputEnabled(false);
    return c;
  });
  place(kInstructionsFrame, kInstructionsFrame,
        [t] { return art::button("nextbtn", lw::Rect::of(290, 380, 220, 64), "START", t); });

  const int g = config_.goverFrame;
  place(g, g, [t] { return art::backdrop("goverBg", t.goverArt, t); });
  place(g, g, [t] {
    return art::words("escapedTxt", lw::Rect::of(196, 70, 408, 70), "You escaped!", 46, t.text,
                      true);
  });
  // The score and the time the play took stand side by side, both below home and the band.
  place(g, g, [t] {
    return art::words("scoreLbl", lw::Rect::of(200, 160, 200, 34), "SCORE", 24, t.text);
  });
  place(g, g, [t] {
    auto s = art::words("score_txt", lw::Rect::of(200, 194, 200, 60), "", 48, t.accent, true);
    s->setInputEnabled(false);
    return s;
  });
  place(g, g, [t] {
    return art::words("timeLbl", lw::Rect::of(400, 160, 200, 34), "TIME", 24, t.text);
  });
  place(g, g, [t] {
    auto s = art::words("playTime_txt", lw::Rect::of(400, 194, 200, 60), "", 48, t.accent, true);
    s->setInputEnabled(false);
    return s;
  });
  place(g, g,
        [t] { return art::button("playAgain", lw::Rect::of(290, 282, 220, 64), "PLAY AGAIN", t); });
  place(g, g,
        [t] { return art::button("moregames", lw::Rect::of(290, 364, 220, 56), "MORE GAMES", t); });
}

void GameTimeline::placePlayClips() {
  const int a = kInitFrame, b = lastSceneFrame_;
  const PlayTheme t = config_.theme;
  const GameConfig* cfg = &config_;
  // Every play clip carries a mark, so that what belongs to the scene can be told from it.
  auto play = [this, b](Factory make) {
    place(a, b, [make] {
      auto o = make();
      o->set("playClip", 1);
      return o;
    });
  };
  // Above the scene and below every control: it takes the tap that uses a selected item.
  play([] {
    auto layer = std::make_shared<lw::Shape>("useLayer", lw::Shape::Kind::Rect,
                                     lw::Rect::of(0, 0, art::kStageW, art::kStageH), 0x000000, 0);
    layer->setVisible(false);
    return layer;
  });
  // The outlines of what can be tapped; they take no input.
  play([] {
    auto layer = std::make_shared<lw::Container>("outlineMc");
    layer->setInputEnabled(false);
    layer->setChildInputEnabled(false);
    layer->setVisible(false);
    return layer;
  });
  // The caption of an answer ("Nothing here"), over the scene and below the controls; it takes
  // no input and is hidden between answers.
  play([] {
    auto caption = std::make_shared<lw::Container>("captionMc");
    caption->setInputEnabled(false);
    caption->setChildInputEnabled(false);
    caption->setVisible(false);
    return caption;
  });
  play([t] { return art::arrow("back_btn", controls::kBackArrow, t.arrowBack, t); });
  play([t] { return art::arrow("left_btn", controls::kLeftArrow, t.arrowLeft, t); });
  play([t] { return art::arrow("right_btn", controls::kRightArrow, t.arrowRight, t); });
  play([cfg] { return makeInventoryBar(*cfg); });
  play([t] { return art::clockPlate(t); });
  play([t] { return art::clock(t); });
  play([t] { return art::pauseScreen(t); });
  play([t] {
    return art::rimmedButton("walkthrough", controls::kMenuButton, t.menuButton, t);
  });
  play([t] { return std::make_shared<MenuPanel>(t); });
  play([cfg] { return std::make_shared<WalkthroughWindow>(cfg->walkthrough, cfg->theme); });
  play([cfg] { return makeTapEffect(*cfg); });
}

// --- Title and instructions ---------------------------------------------------------------------

void GameTimeline::titleFrame() {
  stop();
  soundStatus = 1;
  musicName = "bgsnd";
  after(1, [this] { listenOnTitle(); });
}

void GameTimeline::listenOnTitle() {
  if (auto* b = named("playbtn"))
    b->on(lw::EventType::Press, "goto_play", [this](const lw::Event& e) { pressPlay(e); });
  if (auto* m = named("moregames"))
    m->on(lw::EventType::Press, "goto_links", [this](const lw::Event& e) { openMoreGames(e); });
}

void GameTimeline::pressPlay(const lw::Event& e) {
  if (e.currentTarget) e.currentTarget->off(lw::EventType::Press, "goto_play");
  stopAt("init");
}

void GameTimeline::openMoreGames(const lw::Event&) {
  lw::runtime().urls().open(moreGamesUrl(), "_blank");
}

std::string GameTimeline::moreGamesUrl() const {
  std::string host = config_.moreGamesHost.empty() ? std::string(LATCHWORK_MORE_GAMES_HOST)
                                                   : config_.moreGamesHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + kMoreGamesPath + "?" + kMoreGamesQuery;
}

void GameTimeline::instructionsFrame() {
  stop();
  after(1, [this] { listenOnInstructions(); });
}

void GameTimeline::listenOnInstructions() {
  if (auto* b = named("nextbtn"))
    b->on(lw::EventType::Press, "goto_nexts",
          [this](const lw::Event& e) { startFromInstructions(e); });
}

void GameTimeline::startFromInstructions(const lw::Event& e) {
  playSound("button");
  if (e.currentTarget) e.currentTarget->off(lw::EventType::Press, "goto_nexts");
  stopAt("init");
}

// --- Init and the play controls -----------------------------------------------------------------

void GameTimeline::initFrame() {
  clockMinutes.clear();
  clockSeconds.clear();
  timeCount = 0;

  auto table = [](const std::vector<int>& numbers) {
    std::vector<std::string> t{""};
    for (int n : numbers) t.push_back(std::to_string(n));
    return t;
  };
  backScenes1 = table(config_.backTables[0]);
  backScenes2 = table(config_.backTables[1]);
  backScenes3 = table(config_.backTables[2]);

  startPlayControls();

  if (auto* b = named("back_btn"))
    b->on(lw::EventType::Click, "backFunc", [this](const lw::Event& e) { goBack(e); });
  if (auto* r = named("right_btn"))
    r->on(lw::EventType::Click, "rightfunc", [this](const lw::Event& e) { goRight(e); });
  if (auto* l = named("left_btn"))
    l->on(lw::EventType::Click, "leftfuncc", [this](const lw::Event& e) { goLeft(e); });

  // A fresh hand and bar, with the game's input on.
  selectedItem.reset();
  tapCandidate_ = false;
  heldItem.reset();
  pressedItem.reset();
  zoomedItem.reset();
  dragging = false;
  scrolling = false;
  scrollSpeed = 0;
  glowFilter = lw::GlowFilter{0xFFFFFF, 1, 7, 7, 3, 1, true, false};
  glowFilters = {glowFilter};
  unlockInput();

  gameEnd = false;

  barItems = {nullptr};
  barClip = std::dynamic_pointer_cast<lw::Clip>(childPtr(named("invMc")));
  barStrip =
      barClip ? std::dynamic_pointer_cast<lw::Clip>(barClip->childPtr(barClip->childByName("mc")))
              : nullptr;

  after(1, [this] { wireBar(); });

  stopAt("p1");
}

void GameTimeline::startPlayControls() {
  for (const char* n : {"back_btn", "left_btn", "right_btn", "pauseMc"})
    if (auto* o = named(n)) o->setVisible(false);

  playRunning_ = true;
  if (soundStatus == 1) {
    updateMusic();
    showMute(1);
  } else {
    showMute(2);
  }
  // The app's focus and the shell's hold start and stop the music as well. The stage outlives
  // the module's root, so the handler checks that the root is still there.
  std::weak_ptr<lw::DisplayObject> self = weak_from_this();
  auto follow = [self](const lw::Event&) {
    if (auto me = self.lock()) static_cast<GameTimeline&>(*me).updateMusic();
  };
  lw::Stage& st = stageOf();
  for (lw::EventType t :
       {lw::EventType::Activate, lw::EventType::Deactivate, lw::EventType::HoldChange})
    st.on(t, "musicFun", follow);

  // One clock at a time.
  if (clockTimer) lw::runtime().cancel(clockTimer);
  clockTimer = lw::runtime().setInterval(1000, [this] { tickClock(); });

  if (auto* m = named("walkBg.mute"))
    m->on(lw::EventType::Press, "mute_fun", [this](const lw::Event& e) { toggleSound(e); });
  if (auto* w = named("walkthrough"))
    w->on(lw::EventType::Click, "walkFunc", [this](const lw::Event& e) { dropMenuPanel(e); });
  if (auto* p = named("walkBg.pauseBtn"))
    p->on(lw::EventType::Click, "pause_fun", [this](const lw::Event& e) { togglePause(e); });
  if (auto* p = named("pauseMc.btn"))
    p->on(lw::EventType::Click, "pause_fun", [this](const lw::Event& e) { togglePause(e); });
}

// --- Sound --------------------------------------------------------------------------------------

// Sounds are looked up in the module's own library, whoever calls.
void GameTimeline::startMusic() {
  lw::Runtime& rt = lw::runtime();
  rt.withScope(scope(), [&] {
    if (musicName.empty() || rt.audio().isPlaying(musicName)) return;
    music_ = rt.audio().play(musicName, 1, 10000);
  });
}

// The music plays while a play runs with the sound on and not paused, and the app is in front
// and not held; each change of one of these brings it in line. Losing the music's condition
// stops the music alone: a cue under way ends whole.
void GameTimeline::updateMusic() {
  lw::Runtime& rt = lw::runtime();
  const bool wanted =
      playRunning_ && soundStatus == 1 && !Var.Pause() && rt.active() && !rt.held();
  if (wanted) {
    startMusic();
  } else if (music_ && rt.audio().isPlaying(music_)) {
    rt.audio().stop(music_);
  }
}

void GameTimeline::stopAllSound() {
  lw::runtime().audio().stopAll();
}

void GameTimeline::playSound(std::string_view name) {
  lw::Runtime& rt = lw::runtime();
  rt.withScope(scope(), [&] { rt.audio().play(name, 1, 1); });
}

void GameTimeline::showMute(int frame) {
  if (auto* m = named<lw::Clip>("walkBg.mute")) m->stopAt(frame);
}

// --- Clock, pause and mute ----------------------------------------------------------------------

std::string GameTimeline::clockText(std::int64_t seconds) {
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::int32_t GameTimeline::scoreFor(std::int64_t seconds) {
  if (seconds <= 0) return 0;
  return std::int32_t(std::trunc(60.0 * 10000.0 / double(seconds)));
}

void GameTimeline::tickClock() {
  if (Var.Pause() || gameEnd) return;
  ++timeCount;
  clockMinutes = twoDigits(timeCount / 60);
  clockSeconds = twoDigits(timeCount % 60);
  if (auto* t = named<lw::TextField>("time_txt")) t->setText(clockText(timeCount));
}

void GameTimeline::togglePause(const lw::Event&) {
  if (!Var.Pause()) {
    Var.Pause() = true;
    if (auto* p = named("pauseMc")) p->setVisible(true);
    if (config_.pauseRaisesPanel)
      if (auto* w = named("walkBg")) lw::runtime().tween(*w, {{{"y", MenuPanel::kHiddenY}}, 0.5});
    showMute(2);
    stopAllSound();
  } else {
    Var.Pause() = false;
    if (auto* p = named("pauseMc")) p->setVisible(false);
    if (soundStatus == 1) {
      showMute(1);
      updateMusic();
    }
  }
}

void GameTimeline::toggleSound(const lw::Event&) {
  if (soundStatus == 1) {
    soundStatus = 0;
    stopAllSound();
    showMute(2);
  } else {
    soundStatus = 1;
    showMute(1);
    // Switched on during a pause, the music waits for the resume.
    updateMusic();
  }
}

void GameTimeline::dropMenuPanel(const lw::Event&) {
  if (auto* w = named("walkBg"))
    lw::runtime().tween(*w, {{{"y", MenuPanel::kShownY}}, 1.0, lw::Ease::BounceOut});
}

// --- End of the play ----------------------------------------------------------------------------

void GameTimeline::endGame() {
  if (gameEnd) return;
  playRunning_ = false;
  stopAllSound();
  // The clock goes first, so that no tick falls between the score and the game-over screen.
  if (clockTimer) lw::runtime().cancel(clockTimer);
  clockTimer = 0;
  Var.gameScore() = scoreFor(timeCount);
  gameEnd = true;
  clearHandAndBar();
  stopAt("gover");
}

void GameTimeline::clearHandAndBar() {
  lw::Stage& st = stageOf();
  st.off(lw::EventType::Press, "stag_press_fun");
  st.off(lw::EventType::Release, "reles_fun");
  st.off(lw::EventType::Leave, "leave_fun");
  st.off(lw::EventType::Frame, "eve_fun");
  // A drag under way ends with the play.
  if (heldItem) heldItem->stopDrag();
  heldItem.reset();
  dragging = false;
  deselectItem();
  for (std::size_t i = 1; i < barItems.size(); ++i)
    if (barItems[i]) barItems[i]->removeFromParent();
  barItems = {nullptr};
}

void GameTimeline::goverFrame() {
  stop();
  stopAllSound();
  after(1, [this] { showScore(); });
}

void GameTimeline::showScore() {
  if (auto* s = named<lw::TextField>("score_txt"))
    s->setText(std::to_string(std::int64_t(Var.gameScore())));
  // The seconds the score was counted from, as the clock showed them when the play ended.
  if (auto* s = named<lw::TextField>("playTime_txt")) s->setText(clockText(timeCount));
  if (auto* m = named("moregames"))
    m->on(lw::EventType::Click, "goto_links", [this](const lw::Event& e) { openMoreGames(e); });
  if (auto* p = named("playAgain"))
    p->on(lw::EventType::Press, "goto_again", [this](const lw::Event& e) { restartPlay(e); });
}

void GameTimeline::restartPlay(const lw::Event& e) {
  playSound("button");
  if (e.currentTarget) e.currentTarget->off(lw::EventType::Press, "goto_again");
  Var.resetForNewPlay();
  stopAt("start");
}

}  // namespace lw::engine
