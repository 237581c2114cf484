// The game selector: intro, selection, and slot screens hosting real module files.
#include "shell_fixture.h"

#include <functional>

#include "shell/game_catalog.h"

namespace shell::test {
namespace {

using lw::EventType;
using State = lw::ModuleLoader::State;

TEST(SlotNames, FollowOneRuleForAllTenSlots) {
  struct Row {
    int n;
    const char* field;
    const char* load;
    const char* home;
    const char* file;
    const char* label;
  };
  const Row rows[] = {
      {1, "myLoader", "loader1", "homefun1", "Game1", "s1"},
      {2, "my2ndLoader", "loader2", "homefun2", "Game2", "s2"},
      {3, "my3rdLoader", "loader3", "homefun3", "Game3", "s3"},
      {4, "my4rdLoader", "loader4", "homefun4", "Game4", "s4"},
      {9, "my9rdLoader", "loader9", "homefun9", "Game9", "s9"},
      {10, "my10rdLoader", "loader10", "homefun10", "Game10", "s10"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    EXPECT_EQ(GameSelector::slotField(r.n), r.field);
    EXPECT_EQ(GameSelector::loaderName(r.n), r.load);
    EXPECT_EQ(GameSelector::homeHandler(r.n), r.home);
    EXPECT_EQ(GameSelector::moduleFile(r.n), r.file);
    EXPECT_EQ(GameSelector::slotLabel(r.n), r.label);
    EXPECT_EQ(GameSelector::slotFrame(r.n), r.n + 2);
  }
}

TEST_F(ShellTest, SelectorHasTwelveFramesWithTheirLabels) {
  start();
  EXPECT_EQ(selector().totalFrames(), 12);
  EXPECT_EQ(selector().frameOf("start"), 2);
  for (int n = 1; n <= GameSelector::kSlots; ++n)
    EXPECT_EQ(selector().frameOf("s" + std::to_string(n)), n + 2);
  EXPECT_EQ(selector().currentFrame(), 1);
  EXPECT_FALSE(selector().isPlaying());
}

TEST_F(ShellTest, IntroButtonActsOnceAndTheScreenChangesTenMillisecondsLater) {
  start();
  auto& next = h->get("nextbtn");
  const lw::Point at = h->pointOn(next);
  h->click(at);
  EXPECT_FALSE(next.hasListener(EventType::Click, "nextbtnfn"));
  h->advance(5);
  h->click(at);  // a second tap before the change starts nothing more
  h->advance(4);
  EXPECT_EQ(selector().currentFrame(), 1);
  h->advance(1);
  EXPECT_EQ(selector().currentFrame(), 2);
  // Had the second tap scheduled another change, it would pull the player back from the game.
  choose(1);
  h->advance(50);
  EXPECT_EQ(selector().currentLabel(), "s1");
}

TEST_F(ShellTest, EachGameButtonLoadsItsModuleIntoM1) {
  struct Case {
    int n;
    bool present;
  };
  for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.n);
    start();
    toSelection();
    h->click("b" + std::to_string(c.n));
    EXPECT_EQ(selector().currentLabel(), "s" + std::to_string(c.n));
    auto* l = loaderIn(c.n);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->name(), GameSelector::slotField(c.n));
    EXPECT_EQ(l->fileName(), "Game" + std::to_string(c.n));
    EXPECT_EQ(l->state(), State::Loading);
    auto& m1 = h->as<lw::Clip>("m1");
    ASSERT_EQ(m1.numChildren(), 1u);
    EXPECT_EQ(m1.childAt(0), l);
    EXPECT_TRUE(h->get("home").hasListener(EventType::Click, GameSelector::homeHandler(c.n)));
    loaded();
    if (c.present) {
      ASSERT_EQ(l->state(), State::Loaded);
      // The module's root shows at the stage origin, unscaled, at its title.
      auto* g = game(c.n);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->localToGlobal({0, 0}), (lw::Point{0, 0}));
      EXPECT_EQ(g->stageTransform().sx, 1);
      EXPECT_EQ(g->currentFrame(), 1);
      EXPECT_TRUE(h->reachable(h->get("playbtn")));
    } else {
      // A missing file leaves m1 showing nothing of a game; the screen says so, and home works.
      EXPECT_EQ(l->state(), State::Empty);
      EXPECT_EQ(l->numChildren(), 0u);
      EXPECT_TRUE(h->logged("Game3"));
      EXPECT_FALSE(h->as<lw::TextField>("slotStatus").text().empty());
    }
    EXPECT_TRUE(h->reachable(h->get("home")));
    h->click("home");
    EXPECT_EQ(selector().currentFrame(), 2);
    EXPECT_EQ(loaderIn(c.n), nullptr);
  }
}

TEST_F(ShellTest, HomeUnloadsEverythingOfTheModule) {
  start();
  toSelection();
  choose(1);
  lw::ModuleLoader* l = loaderIn(1);
  const lw::ScopeId scope = l->moduleScope();
  h->click("playbtn");
  h->advance(2500);
  ASSERT_EQ(game(1)->currentFrame(), 2);
  ASSERT_GT(h->rt().listenersOf(scope), 0);
  ASSERT_GT(h->rt().pendingCallbacks(scope), 0);
  ASSERT_EQ(h->rt().audio().playingCount(scope), 1u);  // its music, through the counted seconds

  h->click("home");
  EXPECT_EQ(selector().currentFrame(), 2);
  EXPECT_EQ(loaderIn(1), nullptr);
  EXPECT_EQ(h->find("m1"), nullptr);
  EXPECT_EQ(h->find("probeGame"), nullptr);
  h->advance(100);
  EXPECT_EQ(h->rt().listenersOf(scope), 0);
  EXPECT_EQ(h->rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h->rt().liveObjects(scope), 0);
  EXPECT_EQ(h->rt().audio().playingCount(), 0u);
  // Its stage listener is gone: presses on the selection screen reach no module.
  EXPECT_FALSE(h->stage().hasListener(EventType::Press, "stag_press_fun"));
}

TEST_F(ShellTest, HomeDuringALoadCancelsIt) {
  start();
  toSelection();
  h->click("b1");
  ASSERT_EQ(loaderIn(1)->state(), State::Loading);
  h->click("home");
  EXPECT_EQ(selector().currentFrame(), 2);
  EXPECT_EQ(loaderIn(1), nullptr);
  h->advance(500);
  EXPECT_EQ(h->find("probeGame"), nullptr);
  EXPECT_FALSE(h->stage().hasListener(EventType::Press, "stag_press_fun"));
  EXPECT_EQ(h->rt().audio().playingCount(), 0u);
  // And the game can be chosen again at once.
  choose(1);
  ASSERT_NE(game(1), nullptr);
  EXPECT_EQ(game(1)->get("made"), 1);
}

TEST_F(ShellTest, SameGameTwiceStartsTheSecondVisitFresh) {
  start();
  toSelection();
  choose(1);
  h->click("playbtn");
  h->press(h->get("backdrop").stageBounds().center());
  h->advance(3000);
  ASSERT_EQ(game(1)->currentFrame(), 2);
  ASSERT_EQ(game(1)->get("ticks"), 3);
  ASSERT_GE(game(1)->get("presses"), 2);
  h->click("home");
  h->advance(100);

  choose(1);
  auto* g = game(1);
  ASSERT_NE(g, nullptr);
  // A freshly loaded library, at its title, with none of the first visit's state.
  EXPECT_EQ(g->get("made"), 1);
  EXPECT_EQ(g->currentFrame(), 1);
  EXPECT_EQ(g->get("ticks"), 0);
  EXPECT_EQ(g->get("presses"), 0);
  EXPECT_EQ(h->rt().audio().playingCount(), 1u);
}

TEST_F(ShellTest, EachReturnToTheSelectionArmsEachButtonOnce) {
  start();
  toSelection();
  const char* handlers[] = {"Firstload", "Secondload", "Thirdload"};
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    for (int b = 1; b <= 3; ++b)
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(h->get("b" + std::to_string(b)).hasListener(EventType::Click, handlers[k - 1]),
                  b == k);
    // One click, one load: one loader in m1 and in its slot, every other slot empty.
    choose(visit);
    EXPECT_EQ(h->as<lw::Clip>("m1").numChildren(), 1u);
    for (int n = 1; n <= GameSelector::kSlots; ++n)
      EXPECT_EQ(loaderIn(n) != nullptr, n == visit) << "slot " << n;
    h->click("home");
  }
}

// Every control a player must reach stands below the banner's band and is big enough for a thumb.
TEST_F(ShellTest, ControlsAreLargeAndClearOfTheBannerBand) {
  start();
  auto check = [&](const char* name) {
    SCOPED_TRACE(name);
    const lw::Rect box = h->get(name).stageBounds();
    EXPECT_GE(box.y, 40);
    EXPECT_GE(box.w, 44);
    EXPECT_GE(box.h, 44);
    EXPECT_LE(box.bottom(), 480);
    EXPECT_TRUE(h->reachable(h->get(name)));
  };
  check("nextbtn");
  toSelection();
  for (const char* b : {"b1", "b2", "b3"}) check(b);
  choose(1);
  check("home");
  h->rt().deactivate();
  check("back_btn");
}

// The selection screen offers the games of the catalog that the build made from each game's
// descriptor: one card b<slot> per game, left to right in slot order, with the game's name, its
// line and its card art.
TEST_F(ShellTest, OffersEachGameOfTheCatalogOnACardOfItsSlot) {
  const auto& games = gameCatalog();
  std::vector<std::pair<std::string, int>> listed;
  for (const auto& g : games) listed.emplace_back(g.folder, g.slot);
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{
                        {"kelpmoor", 1}, {"dunwhistle", 2}, {"pogwarren", 3}}));
  EXPECT_EQ(gameNamed("dunwhistle"), gameInSlot(2));
  EXPECT_EQ(gameInSlot(4), nullptr);

  start();
  toSelection();
  double lastX = -1;
  for (const auto& g : games) {
    SCOPED_TRACE(g.folder);
    const auto& card = h->get("b" + std::to_string(g.slot));
    std::vector<std::string> texts, symbols;
    std::function<void(const lw::DisplayObject&)> walk = [&](const lw::DisplayObject& o) {
      if (auto* t = dynamic_cast<const lw::TextField*>(&o)) texts.push_back(t->text());
      if (auto* a = dynamic_cast<const lw::Art*>(&o)) symbols.push_back(a->symbol());
      if (auto* c = lw::asContainer(&o))
        for (const auto& child : c->children()) walk(*child);
    };
    walk(card);
    EXPECT_NE(std::find(texts.begin(), texts.end(), g.name), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), g.line), texts.end());
    EXPECT_NE(std::find(symbols.begin(), symbols.end(), g.card), symbols.end());
    EXPECT_GT(card.stageBounds().x, lastX);
    lastX = card.stageBounds().x;
  }
}

}  // namespace
}  // namespace shell::test
