/*
 * Checks the services a game leans on outside itself: opening web addresses, holding sound calls
 * until a device exists, and driving SDL's screen saver, orientation hint and mixer. The address
 * and late-sound tests put a lambda or a recording backend in place of the outside world, so they
 * need neither a browser nor an audio device. The tests on the SDL fixture work on real SDL state
 * and read it back through SDL or the service itself.
 */
#include <SDL2/SDL_mixer.h>

#include "frontend/sdl_services.h"
#include "frontend/sdl_sound.h"
#include "platform/synth.h"
#include "sdl_fixture.h"

namespace lw::frontend::test {
namespace {

TEST(WebUrl, OnlyAbsoluteWebAddressesAreOpened) {
  // Each address is paired with its verdict. The scheme is matched whatever its case, a host must
  // follow it, and user info before the host, blanks, line breaks and quotes are refused even when
  // the rest is well formed.
  const std::pair<const char*, bool> cases[] = {
      {"https://play.example.com/store/apps/dev?id=42", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a#b", true},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"https://example.com/\"quoted\"", false},
      {"", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(isWebUrl(url), ok) << url;
}

TEST(SdlUrlOpener, OpensWebPagesRecordsEveryRequestAndLogsRefusals) {
  lw::test::Harness h;
  std::vector<std::string> launched;
  SdlUrlOpener opener([&](const char* u) {
    launched.push_back(u);
    return 0;
  });
  opener.open("https://play.example.com/dev", "_blank");
  opener.open("javascript:alert(1)", "_blank");
  EXPECT_EQ(launched, std::vector<std::string>{"https://play.example.com/dev"});
  // Refused requests are recorded too: two calls give one launch but two entries, and index 1 is
  // the refused one.
  ASSERT_EQ(opener.opened().size(), 2u);
  EXPECT_EQ(opener.opened()[1].target, "_blank");
  EXPECT_TRUE(h.logged("url: refused"));
  // What the log shows of a refused address cannot pass for a line of its own.
  opener.open("https://a.example/\nsound: forged line", "_blank");
  for (const auto& line : h.log()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(launched.size(), 1u);
}

TEST(LateSoundBackend, WhatIsPlayedBeforeTheDeviceOpensStartsWhenItDoes) {
  struct Recorder : SoundBackend {
    std::vector<std::string>* log;
    void play(ChannelId id, const SoundData&, double offset, int repeats) override {
      log->push_back("play " + std::to_string(id) + " " + std::to_string(int(offset)) + " " +
                     std::to_string(repeats));
    }
    void stop(ChannelId id) override { log->push_back("stop " + std::to_string(id)); }
    void stopAll() override { log->push_back("stopAll"); }
  };
  std::vector<std::string> log;
  SoundData tune = synth::cue("drop", synth::Theme{});
  LateSoundBackend late;
  late.play(1, tune, 0, 99);
  late.play(2, tune, 250, 1);
  late.play(3, tune, 0, 1);
  late.stop(2);
  auto rec = std::make_unique<Recorder>();
  // The log pointer has to be set before attach, because attach replays the held plays into the
  // recorder at once.
  rec->log = &log;
  late.attach(std::move(rec));
  // Channel 2 was stopped while still waiting, so neither its play nor its stop reaches the
  // device. The others arrive in the order asked, with offset and repeats unchanged.
  EXPECT_EQ(log, (std::vector<std::string>{"play 1 0 99", "play 3 0 1"}));
  late.stop(1);
  late.stopAll();
  EXPECT_EQ(log.back(), "stopAll");
  // Entries 0 and 1 are the replayed plays, so index 2 is the first call passed straight on after
  // attach.
  EXPECT_EQ(log[2], "stop 1");
  // Everything asked before a stopAll is forgotten.
  LateSoundBackend quiet;
  quiet.play(1, tune, 0, 1);
  quiet.stopAll();
  log.clear();
  auto rec2 = std::make_unique<Recorder>();
  rec2->log = &log;
  quiet.attach(std::move(rec2));
  EXPECT_TRUE(log.empty());
}

// The base fixture supplies h, whose log the last test reads.
class SdlServicesTest : public SdlTest {};

TEST_F(SdlServicesTest, IdleModeSwitchesTheScreenSaverAndLandscapeSetsTheHint) {
  SdlLifecycle life;
  life.setIdleMode(IdleMode::KeepAwake);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  life.setIdleMode(IdleMode::Normal);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  EXPECT_EQ(life.idleChanges(), 2);
  life.setAspectRatio(AspectRatio::Landscape);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
  EXPECT_EQ(life.aspectRatio(), AspectRatio::Landscape);
}

TEST_F(SdlServicesTest, MixerPlaysFromAnOffsetRepeatsAndStops) {
  MixerSoundBackend mixer;
  ASSERT_TRUE(mixer.isOpen()) << mixer.error();
  SoundData tone = synth::cue("collect", synth::Theme{});
  mixer.play(1, tone, 0, 1);
  mixer.play(2, tone, 500, 3);
  EXPECT_EQ(mixer.sounding(), 2);
  mixer.play(3, tone, tone.durationMs() + 10, 1);
  mixer.play(4, SoundData{}, 0, 1);
  // NaN compares false with everything, so a plain range check on the offset could let it through.
  mixer.play(5, tone, std::nan(""), 1);
  EXPECT_EQ(mixer.sounding(), 2) << "past the end, empty or a bad offset plays nothing";
  mixer.stop(1);
  EXPECT_EQ(mixer.sounding(), 1);
  mixer.stop(99);
  EXPECT_EQ(mixer.sounding(), 1);
  mixer.stopAll();
  EXPECT_EQ(mixer.sounding(), 0);
  // Many at once: the mixer makes room rather than dropping them.
  for (ChannelId id = 10; id < 40; ++id) mixer.play(id, tone, 0, 1);
  // SDL_mixer starts with 8 channels, so the 30 ids from 10 to 39 can sound together only if the
  // backend allocates more.
  EXPECT_EQ(mixer.sounding(), 30);
}

TEST_F(SdlServicesTest, WithoutAnAudioDeviceTheAppPlaysSilentlyAndSaysSoOnce) {
  // Must come before the backend is made, since SDL reads the driver name when audio is
  // initialised.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = makeSoundBackend();
  EXPECT_NE(dynamic_cast<SilentSoundBackend*>(backend.get()), nullptr);
  int lines = 0;
  for (const auto& l : h.log()) lines += l.find("sound: no audio device") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace lw::frontend::test
