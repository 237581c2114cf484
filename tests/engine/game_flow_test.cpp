#include <gtest/gtest.h>

#include <functional>

#include "engine_test_support.h"

namespace lw::engine::test {
namespace {

using GameFlow = EngineTest;

TEST_F(GameFlow, TitleSetsTheSoundOnAndPlayGoesStraightToTheFirstRoom) {
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(game().soundStatus, 1);
  EXPECT_EQ(game().musicName, "bgsnd");
  const std::size_t m = mark();
  startPlay();
  EXPECT_EQ(plays("button", m), 0);  // play sounds no cue
  EXPECT_FALSE(game().gameEnd);
  EXPECT_EQ(game().timeCount, 0);
  EXPECT_EQ(plays("bgsnd", m), 1);
}

TEST_F(GameFlow, MoreGamesOpensThePageOnEveryPressOnTheTitle) {
  settle();
  h.press("moregames");
  h.release(h.pointOn(h.get("moregames")));
  h.press("moregames");
  ASSERT_EQ(h.urls().size(), 2u);
  for (const auto& u : h.urls()) {
    EXPECT_EQ(u.url, game().moreGamesUrl());
    EXPECT_EQ(u.target, "_blank");
  }
  EXPECT_NE(game().moreGamesUrl().find("/store/apps/developer?id=Zintaro&hl=en"),
            std::string::npos);
  EXPECT_EQ(frame(), 1);
}

TEST_F(GameFlow, MoreGamesOnGameOverTakesClicksNotPresses) {
  startPlay();
  endPlay();
  h.press("moregames");
  EXPECT_TRUE(h.urls().empty());
  h.release(h.pointOn(h.get("moregames")));
  EXPECT_EQ(h.urls().size(), 1u);
  h.click("moregames");
  EXPECT_EQ(h.urls().size(), 2u);
}

TEST_F(GameFlow, ScreenButtonsActOncePerVisit) {
  startPlay();
  endPlay();
  std::size_t m = mark();
  h.press("playAgain");
  EXPECT_EQ(plays("button", m), 1);
  ASSERT_EQ(scene(), "start");
  EXPECT_EQ(frame(), 2);
  // The instructions' button is wired 1 ms after the screen is entered.
  h.press("nextbtn");
  EXPECT_EQ(scene(), "start");
  settle();
  m = mark();
  h.press("nextbtn");
  EXPECT_EQ(plays("button", m), 1);
  EXPECT_EQ(scene(), "p1");
}

TEST_F(GameFlow, InitLeavesTheClockTextToTheFirstTick) {
  startPlay();
  EXPECT_EQ(text("time_txt"), "00:00");
  EXPECT_EQ(game().clockMinutes, "");
  h.advance(999);
  EXPECT_EQ(text("time_txt"), "00:00");
  h.advance(1);
  EXPECT_EQ(text("time_txt"), "00:01");
  EXPECT_EQ(game().clockMinutes, "00");
  EXPECT_EQ(game().clockSeconds, "01");
}

TEST_F(GameFlow, ClockText) {
  startPlay();
  const struct {
    std::int64_t count;
    const char* shown;
  } cases[] = {{1, "00:01"},    {59, "00:59"},    {60, "01:00"},    {61, "01:01"},
               {5999, "99:59"}, {6000, "100:00"}, {6061, "101:01"}, {60000, "1000:00"}};
  for (const auto& c : cases) {
    game().timeCount = c.count - 1;
    h.advance(1000);
    EXPECT_EQ(text("time_txt"), c.shown) << c.count;
    EXPECT_EQ(GameTimeline::clockText(c.count), c.shown);
  }
}

TEST_F(GameFlow, PausedTimeIsNotCounted) {
  startPlay();
  h.click("walkthrough");
  h.advance(3000);
  h.click("walkBg.pauseBtn");
  EXPECT_TRUE(game().Var.Pause());
  EXPECT_TRUE(h.get("pauseMc").visible());
  h.advance(5000);
  EXPECT_EQ(game().timeCount, 3);
  EXPECT_EQ(text("time_txt"), "00:03");
  h.click("pauseMc.btn");
  EXPECT_FALSE(game().Var.Pause());
  EXPECT_FALSE(h.get("pauseMc").visible());
  h.advance(2000);
  EXPECT_EQ(text("time_txt"), "00:05");
}

TEST_F(GameFlow, PauseCoversThePlayAndStopsTheSound) {
  startPlay();
  h.click("walkthrough");
  h.advance(1000);
  const std::size_t m = mark();
  h.click("walkBg.pauseBtn");
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(muteFrame(), 2);
  EXPECT_EQ(game().soundStatus, 1);  // pausing leaves the setting alone
  // The pause screen takes presses meant for the scene under it.
  h.press(Point{180, 200});  // over hit1
  EXPECT_EQ(scene(), "p1");
  h.click("pauseMc.btn");
  EXPECT_EQ(muteFrame(), 1);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(plays("bgsnd", m), 1);
}

class SoundAndPause : public EngineTest {
 protected:
  void SetUp() override {
    startPlay();
    h.click("walkthrough");
    h.advance(1000);
  }
  void mute() { h.press("walkBg.mute"); }
  void pause() {
    h.click("walkBg.pauseBtn");
    // This game sends the panel up when it pauses; drop it again to reach mute.
    h.advance(500);
    EXPECT_EQ(h.get("walkBg").y(), -500);
    h.click("walkthrough");
    h.advance(1000);
  }
  void resume() { h.click("pauseMc.btn"); }
};

TEST_F(SoundAndPause, MuteThenPauseThenResumeKeepsTheMusicOff) {
  mute();
  EXPECT_EQ(game().soundStatus, 0);
  EXPECT_FALSE(musicPlaying());
  pause();
  resume();
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(muteFrame(), 2);
}

// The music plays only while the play is not paused: switched on during a pause, it waits for the
// resume, and starts then once.
TEST_F(SoundAndPause, SoundSwitchedOnWhilePausedWaitsForTheResume) {
  pause();
  mute();  // on -> off
  EXPECT_EQ(muteFrame(), 2);
  const std::size_t m = mark();
  mute();  // off -> on, during the pause
  EXPECT_TRUE(game().Var.Pause());
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(muteFrame(), 1);
  resume();
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(plays("bgsnd", m), 1);
}

// Focus and the app's hold (which the shell sets; here the test does) stop the music alone and
// bring it back when both are well again, once, and only into a play that wants it.
TEST_F(SoundAndPause, FocusAndHoldStopTheMusicAndBringItBack) {
  struct Case {
    const char* what;
    std::function<void(Runtime&)> interrupt, mend;
    bool muted, paused;  // the play's own state while interrupted
    bool musicAfter;
  };
  const Case cases[] = {
      {"focus", [](Runtime& rt) { rt.deactivate(); }, [](Runtime& rt) { rt.activate(); }, false,
       false, true},
      {"hold", [](Runtime& rt) { rt.setHeld(true); }, [](Runtime& rt) { rt.setHeld(false); },
       false, false, true},
      {"both, mended one at a time",
       [](Runtime& rt) {
         rt.deactivate();
         rt.setHeld(true);
       },
       [this](Runtime& rt) {
         rt.activate();
         EXPECT_FALSE(musicPlaying()) << "still held";
         rt.setHeld(false);
       },
       false, false, true},
      {"hold while muted", [](Runtime& rt) { rt.setHeld(true); },
       [](Runtime& rt) { rt.setHeld(false); }, true, false, false},
      {"hold while paused", [](Runtime& rt) { rt.setHeld(true); },
       [](Runtime& rt) { rt.setHeld(false); }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(musicPlaying());
    game().playSound("collect");
    const std::size_t m = mark();
    c.interrupt(h.rt());
    EXPECT_FALSE(musicPlaying());
    // A cue under way is not the music: it ends whole.
    EXPECT_EQ(h.rt().audio().playingCount(loader->moduleScope()), 1u);
    if (c.muted) mute();
    if (c.paused) pause();
    c.mend(h.rt());
    EXPECT_EQ(musicPlaying(), c.musicAfter);
    EXPECT_EQ(plays("bgsnd", m), c.musicAfter ? 1 : 0);
    // Back to the plain play for the next case.
    if (c.muted) mute();
    if (c.paused) resume();
    EXPECT_TRUE(musicPlaying());
    h.advance(2000);
  }
}

// Off the play (title, game over) neither focus nor the hold starts the music.
TEST_F(GameFlow, FocusAndHoldStartNoMusicOutsideAPlay) {
  settle();
  for (int round = 0; round < 2; ++round) {
    h.rt().deactivate();
    h.rt().activate();
    h.rt().setHeld(true);
    h.rt().setHeld(false);
    EXPECT_FALSE(musicPlaying()) << (round ? "game over" : "title");
    if (round == 0) {
      startPlay();
      endPlay();
    }
  }
}

TEST_F(SoundAndPause, CuesPlayWhileTheSoundIsOff) {
  mute();
  const std::size_t m = mark();
  game().playSound("drop");
  EXPECT_EQ(plays("drop", m), 1);
  EXPECT_EQ(h.sounds().back().offsetMs, 1);
  EXPECT_EQ(h.sounds().back().repeats, 1);
}

TEST_F(SoundAndPause, TheSoundSettingOutlivesAPlay) {
  mute();
  endPlay();
  const std::size_t m = mark();
  playAgain();
  EXPECT_EQ(plays("button", m), 2);  // play again and next, with the sound off
  EXPECT_EQ(plays("bgsnd", m), 0);
  EXPECT_EQ(game().soundStatus, 0);
  EXPECT_EQ(muteFrame(), 2);
}

TEST_F(GameFlow, MusicLoopsFromOneMillisecondIn) {
  startPlay();
  const auto& r = h.sounds();
  auto it =
      std::find_if(r.begin(), r.end(), [](const SoundRecord& s) { return s.name == "bgsnd"; });
  ASSERT_NE(it, r.end());
  EXPECT_EQ(it->offsetMs, 1);
  EXPECT_EQ(it->repeats, 10000);
}

TEST(Score, Table) {
  const struct {
    std::int64_t seconds;
    std::int32_t score;
  } cases[] = {{1, 600000}, {7, 85714},  {60, 10000}, {600, 1000}, {601, 998},
               {0, 0},      {600000, 1}, {600001, 0}, {5000000, 0}};
  for (const auto& c : cases) EXPECT_EQ(GameTimeline::scoreFor(c.seconds), c.score) << c.seconds;
}

TEST_F(GameFlow, GameOverShowsTheScoreAndTheTimeOfTheCountedSeconds) {
  startPlay();
  const struct {
    std::int64_t seconds;
    const char* shown;
  } cases[] = {{7, "00:07"}, {601, "10:01"}, {0, "00:00"}, {6000, "100:00"}};
  for (const auto& c : cases) {
    game().timeCount = c.seconds;
    endPlay();
    EXPECT_EQ(game().Var.gameScore(), GameTimeline::scoreFor(c.seconds));
    EXPECT_EQ(text("score_txt"), std::to_string(GameTimeline::scoreFor(c.seconds)));
    EXPECT_EQ(text("playTime_txt"), c.shown) << c.seconds;
    playAgain();
  }
}

TEST_F(GameFlow, GameOverShowsTheTimeTheClockShowedWhenThePlayEnded) {
  startPlay();
  h.advance(65400);
  const std::string shown = text("time_txt");
  ASSERT_EQ(shown, "01:05");
  game().endGame();
  // The clock is gone with the play clips; ticks due later count nothing more.
  h.advance(5000);
  EXPECT_EQ(text("playTime_txt"), shown);
}

TEST_F(GameFlow, GoverFuncStopsTheClockBeforeTheScore) {
  startPlay();
  h.advance(2999);
  const lw::TimerId clock = game().clockTimer;
  ASSERT_TRUE(h.rt().isPending(clock));
  // A tick would be due 1 ms from now: it must not be counted.
  std::size_t m = mark();
  game().endGame();
  EXPECT_FALSE(h.rt().isPending(clock));
  EXPECT_EQ(game().Var.gameScore(), 300000);
  EXPECT_TRUE(game().gameEnd);
  EXPECT_EQ(scene(), "gover");
  ASSERT_GT(h.sounds().size(), m);
  EXPECT_EQ(h.sounds()[m].kind, SoundRecord::Kind::StopAll);
  h.advance(5000);
  EXPECT_EQ(game().timeCount, 2);
  EXPECT_EQ(text("score_txt"), "300000");
  EXPECT_EQ(text("playTime_txt"), "00:02");
  // A second call changes nothing.
  m = mark();
  game().endGame();
  EXPECT_EQ(h.sounds().size(), m);
  EXPECT_EQ(game().Var.gameScore(), 300000);
}

TEST_F(GameFlow, RemoveAllFunDetachesThePlaysStageHandlersAndEmptiesTheBar) {
  startPlay();
  lw::Stage& st = h.stage();
  h.rt().withScope(loader->moduleScope(), [&] {
    for (auto [type, name] : {std::pair{EventType::Press, "stag_press_fun"},
                              {EventType::Release, "reles_fun"},
                              {EventType::Leave, "leave_fun"},
                              {EventType::Frame, "eve_fun"}})
      st.on(type, name, [](const Event&) {});
  });
  auto item =
      std::make_shared<lw::Shape>("rect1", lw::Shape::Kind::Rect, Rect::of(0, 0, 50, 50), 0);
  game().barStrip->addChild(item);
  game().barItems.push_back(item);
  game().endGame();
  EXPECT_FALSE(st.hasListener(EventType::Press, "stag_press_fun"));
  EXPECT_FALSE(st.hasListener(EventType::Release, "reles_fun"));
  EXPECT_FALSE(st.hasListener(EventType::Leave, "leave_fun"));
  EXPECT_FALSE(st.hasListener(EventType::Frame, "eve_fun"));
  EXPECT_EQ(item->parent(), nullptr);
  ASSERT_EQ(game().barItems.size(), 1u);
  EXPECT_EQ(game().barItems[0], nullptr);
}

TEST_F(GameFlow, PlayAgainClearsTheStoreAndStartsAFreshPlay) {
  startPlay();
  h.advance(4000);
  VarStore& v = game().Var;
  v.flag("rect1Taken") = true;
  v.flag("clueseen1") = true;
  v.number("hittedNum1") = 2;
  v.cframe() = "p5";
  v.cubvar() = true;
  endPlay();
  EXPECT_EQ(v.gameScore(), 150000);
  playAgain();
  EXPECT_FALSE(v.flag("rect1Taken"));
  EXPECT_FALSE(v.flag("clueseen1"));
  EXPECT_EQ(v.number("hittedNum1"), 0);
  EXPECT_EQ(v.cframe(), std::nullopt);
  EXPECT_EQ(v.gameScore(), 0);
  EXPECT_TRUE(v.cubvar());
  EXPECT_FALSE(game().gameEnd);
  EXPECT_EQ(game().timeCount, 0);
  EXPECT_EQ(text("time_txt"), "00:00");
  h.advance(1000);
  EXPECT_EQ(text("time_txt"), "00:01");
  // The room's picture of rect1 is back.
  EXPECT_TRUE(h.get("rect1").visible());
}

TEST_F(GameFlow, AMissingCueLogsAndPlaysNothing) {
  startPlay();
  const std::size_t m = mark();
  game().playSound("fanfare");
  EXPECT_EQ(plays("fanfare", m), 0);
  EXPECT_TRUE(h.logged("fanfare"));
}

TEST_F(GameFlow, UnloadingEndsEverythingOfTheModule) {
  startPlay();
  h.click("walkthrough");
  const lw::ScopeId scope = loader->moduleScope();
  loader->unloadAndStop();
  h.advance(100);
  EXPECT_EQ(h.rt().liveObjects(scope), 0);
  EXPECT_EQ(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 0);
}

}  // namespace
}  // namespace lw::engine::test

namespace lw::engine::test {
namespace {

// A whole play by pointer alone: title, instructions skipped, the rooms, a close-up's pick-up,
// the item used on the door of another close-up, game over with the score, and play again.
TEST_F(GameFlow, APlayFromTitleToScoreAndAgainByPointer) {
  startPlay();
  h.click("right_btn");
  h.click("left_btn");
  ASSERT_EQ(scene(), "p1");
  h.press("hit1");
  ASSERT_EQ(scene(), "p5");
  std::size_t m = mark();
  h.press("rect1");
  h.advance(50);
  EXPECT_EQ(h.played(m), (std::vector<std::string>{"click", "collect"}));
  h.advance(500);
  ASSERT_TRUE(game().Var.flag("rect1Taken"));
  h.click("back_btn");
  EXPECT_FALSE(h.get("rect1").visible());  // the room's picture
  h.click("right_btn");
  h.press("hit3");
  ASSERT_EQ(scene(), "p7");
  h.advance(5000);
  m = mark();
  h.drag(h.get("invMc.mc.rect1"), h.get("door1"));
  EXPECT_EQ(h.played(m), (std::vector<std::string>{"catch", "drop"}));
  EXPECT_TRUE(game().Var.flag("rect1Hitted"));
  h.advance(12 * h.rt().frameMs() + 510);
  ASSERT_EQ(scene(), "gover");
  const std::int64_t seconds = game().timeCount;
  EXPECT_GE(seconds, 5);
  h.advance(3000);
  EXPECT_EQ(game().timeCount, seconds);
  EXPECT_EQ(text("score_txt"), std::to_string(GameTimeline::scoreFor(seconds)));
  EXPECT_EQ(game().barItems.size(), 1u);

  playAgain();
  EXPECT_FALSE(game().Var.flag("rect1Taken"));
  EXPECT_TRUE(h.get("rect1").visible());
  h.press("hit1");
  EXPECT_TRUE(h.get("rect1").visible());  // back in its close-up, to be taken again
}

}  // namespace
}  // namespace lw::engine::test
