// Load and home, 200 times for each module: each time a play starts (its clock, music, stage
// listeners and pick-up flights running), and each home must leave nothing of the module behind.
// Under the sanitizers, LeakSanitizer checks at exit that nothing leaked.
#include "robustness.h"

#include "shell/game_selector.h"

namespace lw::monkey::test {
namespace {

class EveryModule : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryModule, TwoHundredLoadAndHomeCyclesLeaveNothingBehind) {
  const GameProfile& g = *gameNamed(GetParam());
  LW_REQUIRE_BUILT(g);
  App app(g.moduleDir);
  Checker checks(app, g.removals);
  std::string fault;
  app.setObserver([&](const Action&) {
    if (fault.empty())
      if (auto f = checks.check()) fault = *f;
  });
  Player p(app, g);
  for (int cycle = 0; cycle < 200 && fault.empty(); ++cycle) {
    SCOPED_TRACE(cycle);
    ASSERT_TRUE(p.enterPlay() || !app.game()) << "cycle " << cycle;
    // Something under way when home comes: a press, a wait into the clock's next second.
    app.click({400, 300});
    app.wait(cycle % 7 * 170.0);
    ASSERT_TRUE(p.settle());
    auto* home = app.h().find("home", &app.selector());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(app.clickOn(*home));
    app.wait(40);
    ASSERT_EQ(app.slotShown(), 0);
  }
  EXPECT_EQ(fault, "");
  EXPECT_EQ(checks.unloadsChecked(), 200);
  app.setObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Unload, EveryModule, ::testing::ValuesIn(gameNames()), paramName);

}  // namespace
}  // namespace lw::monkey::test
