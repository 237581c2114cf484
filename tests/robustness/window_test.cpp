// What a phone or a desktop window does to the whole app, through the front end's input mapping:
// a second finger during a drag, and the window shrunk to 1 x 1 in the middle of a drag and
// grown back. The checks watch every event; the dragged item ends in its slot.
#include <SDL2/SDL.h>

#include "engine/game_timeline.h"
#include "frontend/input.h"
#include "frontend/stage_view.h"
#include "robustness.h"

namespace lw::monkey::test {
namespace {

using lw::frontend::InputMapper;
using lw::frontend::StageView;

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event mouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    game = gameNamed("pogwarren");
    ASSERT_NE(game, nullptr);
    LW_REQUIRE_BUILT(*game);
    app = std::make_unique<App>(game->moduleDir);
    checks = std::make_unique<Checker>(*app, game->removals);
    player = std::make_unique<Player>(*app, *game);
    ASSERT_TRUE(player->enterPlay());
    ASSERT_TRUE(player->act(pickUp("p5", "rect1")));
    ASSERT_TRUE(player->settle());
    ASSERT_EQ(app->game()->barItems.size(), 2u);
  }
  // Sends an SDL event through the front end's mapping, then checks the app.
  void send(const SDL_Event& e) {
    input.handle(e, app->rt(), view);
    const lw::Point p = app->rt().pointer();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
    if (auto f = checks->check()) ADD_FAILURE() << *f;
  }
  void resize(int w, int h) { view = StageView::fit(lw::ScaleMode::ExactFit, 800, 480, w, h); }
  lw::DisplayObject& item() { return *app->game()->barItems.at(1); }
  bool inSlot() {
    auto& g = *app->game();
    return item().parent() == g.barStrip.get() && item().x() == item().get("vx") && !g.dragging;
  }
  // Where an object stands, as a fraction of the window.
  std::pair<float, float> fractionOf(const lw::DisplayObject& o) {
    const lw::Point p = app->pointOn(o).value();
    return {float(p.x / 800), float(p.y / 480)};
  }

  const GameProfile* game = nullptr;
  std::unique_ptr<App> app;
  std::unique_ptr<Checker> checks;
  std::unique_ptr<Player> player;
  InputMapper input;
  StageView view = StageView::fit(lw::ScaleMode::ExactFit, 800, 480, 1600, 960);
};

TEST_F(Window, ASecondFingerDuringADragIsIgnored) {
  auto [fx, fy] = fractionOf(item());
  send(fingerEvent(SDL_FINGERDOWN, 1, fx, fy));
  ASSERT_TRUE(app->game()->dragging);
  send(fingerEvent(SDL_FINGERMOTION, 1, 0.5f, 0.4f));
  // A second finger lands, moves and lifts: the drag goes on under the first.
  send(fingerEvent(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
  send(fingerEvent(SDL_FINGERMOTION, 2, 0.9f, 0.9f));
  send(fingerEvent(SDL_FINGERUP, 2, 0.9f, 0.9f));
  EXPECT_TRUE(app->game()->dragging);
  EXPECT_NEAR(item().stageBounds().center().x, 400, 30);
  send(fingerEvent(SDL_FINGERUP, 1, 0.5f, 0.4f));
  EXPECT_TRUE(inSlot());
}

TEST_F(Window, AWindowShrunkToOnePixelInADragAndGrownBackLosesNothing) {
  auto [fx, fy] = fractionOf(item());
  send(mouseEvent(SDL_MOUSEBUTTONDOWN, int(fx * 1600), int(fy * 960)));
  ASSERT_TRUE(app->game()->dragging);
  send(mouseEvent(SDL_MOUSEMOTION, 800, 400));
  for (auto [w, h] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{1, 1}}) {
    resize(w, h);
    for (int x : {0, 1, 2}) send(mouseEvent(SDL_MOUSEMOTION, x, x));
    send(fingerEvent(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
  }
  resize(1600, 960);
  send(mouseEvent(SDL_MOUSEBUTTONUP, 800, 400));
  app->wait(700);  // the failed drop shakes the item in its slot for a moment
  if (auto f = checks->check()) ADD_FAILURE() << *f;
  EXPECT_TRUE(inSlot());
  // The play goes on: the next drag works as before.
  EXPECT_TRUE(app->dragTo(item(), {400, 150}));
  EXPECT_TRUE(inSlot());
}

}  // namespace
}  // namespace lw::monkey::test
