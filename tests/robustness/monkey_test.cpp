// Random play of every game through the whole app, with the checks after every input, and the
// playthrough finishing the game from wherever the random player left it.
#include <cctype>
#include <cstdio>

#include "robustness.h"

namespace lw::monkey::test {
namespace {

// Plays seeded random input against each game that has an end and, when a run fails, cuts its
// inputs down to a short list that still fails. The parameterised tests take their game by name
// from gameNames(), which leaves out games without an end. The remaining tests cover the tools
// this rests on: the cutting, on a made-up list and on a real run, and the text form in which
// explain prints the inputs.
class EveryGame : public ::testing::TestWithParam<std::string> {
 protected:
  const GameProfile& game() const { return *gameNamed(GetParam()); }
};

// On a failure: the seed, what failed, and the inputs cut down to the shortest failing list.
std::string explain(const GameProfile& g, std::uint64_t seed, const RunReport& rep, bool finish) {
  // finish must be as in the failing run, since a dead end shows only when the playthrough follows
  // the inputs; rep.failure tells shrink which failure to keep.
  auto cut = shrink(g, rep.actions, finish, rep.failure, 80);
  return "seed " + std::to_string(seed) + ": " + rep.failure + "\nshortest failing input list (" +
         std::to_string(cut.size()) + " of " + std::to_string(rep.actions.size()) + "):\n" +
         formatAll(cut);
}

TEST_P(EveryGame, TwentyThousandRandomInputsKeepEveryInvariantAndTheGameCanStillBeFinished) {
  LW_REQUIRE_BUILT(game());
  RunOptions o;
  o.seed = 20261223;
  o.events = 20000;
  o.finishAfter = game().finishes;
  RunReport rep = runIsolated(game(), o);
  std::printf("%s: %zu inputs, %.0f s of play, %d plays, %d game overs, %d unloads\n",
              game().name.c_str(), rep.actions.size(), rep.virtualMs / 1000, rep.playsStarted,
              rep.gameOvers, rep.unloads);
  // explain is evaluated only if the assertion fails, so a passing run pays for no replays.
  ASSERT_TRUE(rep.ok) << explain(game(), o.seed, rep, o.finishAfter);
  EXPECT_GE(rep.actions.size(), std::size_t(o.events));
  EXPECT_GT(rep.unloads, 0) << "the run never went home";
  EXPECT_GT(rep.gameOvers, 0) << "the run never reached the game-over screen";
}

TEST_P(EveryGame, TheSameSeedPlaysTheSameRun) {
  LW_REQUIRE_BUILT(game());
  RunOptions o;
  o.seed = 7;
  o.events = 1500;
  o.finishAfter = false;
  // Both runs share this process, unlike those of runIsolated, so anything the first left behind
  // that changes play would show as a difference.
  const RunReport a = run(game(), o);
  const RunReport b = run(game(), o);
  ASSERT_TRUE(a.ok) << a.failure;
  EXPECT_EQ(formatAll(a.actions), formatAll(b.actions));
  // Without a second seed, the comparison above would also pass if the seed were ignored.
  o.seed = 8;
  EXPECT_NE(formatAll(run(game(), o).actions), formatAll(a.actions));
}

TEST_P(EveryGame, FinishesFromAFreshStartAndFromWhereverShortRandomRunsStopped) {
  LW_REQUIRE_BUILT(game());
  {
    App app(game().moduleDir);
    Checker checks(app, game().removals);
    // FAIL returns from this lambda only, so the playthrough goes on after a fault is recorded.
    app.setObserver([&](const Action&) {
      if (auto f = checks.check()) FAIL() << *f;
    });
    Player p(app, game());
    std::string why;
    ASSERT_TRUE(p.finish(&why)) << why;
    EXPECT_EQ(checks.gameOvers(), 1);
    app.setObserver(nullptr);
  }
  for (std::uint64_t seed = 100; seed < 108; ++seed) {
    RunOptions o;
    o.seed = seed;
    // Lengths cycle through 400, 1100, 1800 and 2500: seed 102 gives 102 % 4 = 2, so 400 + 1400 =
    // 1800, and the eight seeds use each length twice.
    o.events = 400 + int(seed % 4) * 700;
    o.finishAfter = true;
    RunReport rep = runIsolated(game(), o);
    EXPECT_TRUE(rep.ok) << explain(game(), seed, rep, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Monkey, EveryGame, ::testing::ValuesIn(gameNames()), paramName);

TEST(DeltaDebugging, CutsARunDownToTheInputsThatMatter) {
  std::vector<Action> run;
  for (int i = 0; i < 300; ++i) run.push_back(Action::move(i, i));
  run[37] = Action::down(1, 1);
  run[211] = Action::wait(777);
  // Fails whenever the press comes before the long wait, whatever else is there.
  auto fails = [](const std::vector<Action>& list) {
    bool pressed = false;
    for (const Action& a : list) {
      if (a.kind == Action::Kind::Down) pressed = true;
      if (a.kind == Action::Kind::Wait && a.ms == 777 && pressed) return true;
    }
    return false;
  };
  const auto cut = ddmin(run, fails);
  // Neither input fails without the other, and the press must come first, so 300 inputs come down
  // to exactly these two in their old order.
  EXPECT_EQ(formatAll(cut), "down 1 1\nwait 777\n");
}

TEST(DeltaDebugging, ReplaysRealRunsInAChildAndKeepsTheFailureKind) {
  const GameProfile* fixture = gameNamed("fixture");
  ASSERT_NE(fixture, nullptr);
  LW_REQUIRE_BUILT(*fixture);
  // A playthrough with a step that nothing can do fails from every state: the cut keeps no input.
  GameProfile stuck = *fixture;
  stuck.finishes = true;
  stuck.steps.push_back(visit("p99", "tf1"));
  RunOptions o;
  o.seed = 3;
  o.events = 200;
  RunReport rep = runIsolated(stuck, o);
  ASSERT_FALSE(rep.ok);
  EXPECT_NE(rep.failure.find("dead end: could not see p99"), std::string::npos) << rep.failure;
  EXPECT_GE(rep.actions.size(), 200u);
  const auto cut = shrink(stuck, rep.actions, true, rep.failure, 60);
  EXPECT_LE(cut.size(), 1u);
}

TEST(Actions, ReadBackWhatTheyWrite) {
  const std::vector<Action> all = {Action::move(1.25, -3000), Action::down(799.5, 0.1),
                                   Action::up(1e9, -1e9),     Action::leave(),
                                   Action::deactivate(),      Action::activate(),
                                   Action::wait(33.333333333333336)};
  std::vector<Action> back;
  for (const Action& a : all) back.push_back(parse(format(a)).value());
  EXPECT_EQ(formatAll(back), formatAll(all));
  // An unknown word and a missing coordinate both give an empty result.
  EXPECT_FALSE(parse("jump 1 2"));
  EXPECT_FALSE(parse("down 1"));
}

}  // namespace
}  // namespace lw::monkey::test
