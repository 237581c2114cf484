// A real game's music under the shell: the counted seconds leave it and the cues alone; losing
// focus stops all sound, and an ad break's hold stops the music, which comes back, once, when
// the player lets the app go.
#include "shell_fixture.h"

namespace shell::test {
namespace {

using Kind = lw::SoundRecord::Kind;

class MusicInTheApp : public ShellTest {
 protected:
  // The real shell with the real games, in a play of game n.
  void playGame(int n) {
    make(true, lw::test::Harness::moduleDir());
    attach();
    toSelection();
    choose(n);
    ASSERT_NE(game(n), nullptr) << "game " << n << " did not load";
    scope = loaderIn(n)->moduleScope();
    h->advance(2);  // the title wires its buttons
    h->press("playbtn");
    ASSERT_TRUE(musicPlaying());
  }
  bool musicPlaying() {
    bool playing = false;
    h->rt().withScope(scope, [&] { playing = h->rt().audio().isPlaying("bgsnd"); });
    return playing;
  }
  int musicStarts(std::size_t from) const {
    const auto& s = h->sounds();
    return int(std::count_if(s.begin() + std::min(from, s.size()), s.end(), [](const auto& r) {
      return r.kind == Kind::Play && r.name == "bgsnd";
    }));
  }
  // Plays a cue of the game's library as the game does, and says how long it lasts.
  std::pair<lw::ChannelId, double> cue(const char* name) {
    lw::ChannelId id = 0;
    double ms = 0;
    h->rt().withScope(scope, [&] {
      id = h->rt().audio().play(name, 1, 1);
      ms = h->rt().audio().library(scope)->find(name)->durationMs() - 1;
    });
    return {id, ms};
  }
  lw::ScopeId scope = 0;
};

TEST_F(MusicInTheApp, TenCountedSecondsLaterTheMusicStillPlays) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE("game " + std::to_string(n));
    playGame(n);
    const std::size_t mark = h->sounds().size();
    const int counted = Data::timeCount;
    h->advance(10000);
    EXPECT_EQ(Data::timeCount, counted + 10);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(musicStarts(mark), 0) << "the music that started with the play loops on";
    EXPECT_EQ(soundRecords(Kind::Stop, mark) + soundRecords(Kind::StopAll, mark), 0u);
  }
}

TEST_F(MusicInTheApp, ACueStartedJustBeforeACountedSecondPlaysToItsEnd) {
  playGame(1);
  // 100 ms before the next counted second.
  const double second = 1000 * std::ceil((h->rt().now() + 1) / 1000);
  h->advance(second - 100 - h->rt().now());
  const int counted = Data::timeCount;
  const std::size_t mark = h->sounds().size();
  const auto [id, length] = cue("collect");
  ASSERT_GT(length, 500);
  h->advance(length - 10);
  EXPECT_EQ(Data::timeCount, counted + 1);
  EXPECT_TRUE(h->rt().audio().isPlaying(id)) << "cut short";
  EXPECT_EQ(soundRecords(Kind::Stop, mark) + soundRecords(Kind::StopAll, mark), 0u);
  h->advance(20);
  EXPECT_FALSE(h->rt().audio().isPlaying(id)) << "it ends when it is over";
  EXPECT_TRUE(musicPlaying());
}

// Focus lost: every sound stops at once; back in front the app is still held and silent; the
// release brings the music back, once.
TEST_F(MusicInTheApp, FocusLossStopsAllSoundAndTheReleaseBringsTheMusicBack) {
  playGame(3);
  const lw::ChannelId id = cue("drop").first;
  const std::size_t mark = h->sounds().size();
  h->rt().deactivate();
  EXPECT_EQ(soundRecords(Kind::StopAll, mark), 1u);
  EXPECT_FALSE(musicPlaying());
  EXPECT_FALSE(h->rt().audio().isPlaying(id));
  h->rt().activate();
  h->advance(5000);
  EXPECT_FALSE(musicPlaying()) << "still held";
  h->click("back_btn");
  EXPECT_FALSE(pause().held());
  EXPECT_TRUE(musicPlaying());
  h->rt().activate();  // a stray activation doubles nothing
  EXPECT_EQ(musicStarts(mark), 1);
  EXPECT_EQ(h->rt().audio().playingCount(scope), 1u);
}

// The break's hold stops the music alone: a cue under way ends whole. The release brings the
// music back.
TEST_F(MusicInTheApp, AnAdBreaksHoldStopsTheMusicUntilTheRelease) {
  playGame(2);
  while (Data::timeCount < 40) h->advance(1000 - std::fmod(h->rt().now(), 1000));
  ASSERT_TRUE(wait().breakRunning());
  while (!pause().held()) {
    EXPECT_TRUE(musicPlaying()) << "the break plays over the music until it holds the app";
    h->frames(1);
    if (wait().currentFrame() == WaitClip::kHoldFrame - 2) cue("collect");
  }
  const std::size_t mark = h->sounds().size();
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(h->rt().audio().playingCount(scope), 1u) << "the cue plays on";
  h->advance(3000);
  EXPECT_FALSE(musicPlaying());
  if (auto* ads = dynamic_cast<lw::SimulatedAdService*>(&h->rt().ads())) ads->closeInterstitial();
  h->click("back_btn");
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicStarts(mark), 1);
  EXPECT_EQ(soundRecords(Kind::StopAll, mark), 0u);
}

}  // namespace
}  // namespace shell::test
