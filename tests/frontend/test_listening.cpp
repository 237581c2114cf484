// What a player hears: the real shell and the real games, played through the real mixer on SDL's
// disk audio driver, and the mixed output checked. Each game is played from the intro through
// its title, PLAY, a walk between rooms, a pick-up, a drop that fits nowhere, mute and unmute,
// pause and resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "mixed_output.h"
#include "shell/data.h"
#include "shell/shell.h"

namespace lw::frontend::test {
namespace {

// The music is heard when each quarter of a second of it has at least this RMS (about -40 dBFS).
constexpr double kHeardRms = 300;

struct Stretch {
  const char* game;
  const char* button;  // on the selection screen
  const char* scene;   // a close-up with an item lying free
  const char* item;
};

const Stretch kStretches[] = {
    {"Kelpmoor", "b1", "p17", "paper1"},
    {"Dunwhistle", "b2", "p5", "rect1"},
    {"Pogwarren", "b3", "p5", "rect1"},
};

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  to = std::min(to, s.size());
  if (to <= from) return 0;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

// How much of `shape` the output holds at `at`, by least squares over [from, to) of the shape:
// 1 when it is there at full strength, 0 when it is not there at all.
double presence(const std::vector<std::int16_t>& out, std::size_t at,
                const std::vector<std::int16_t>& shape, std::size_t from, std::size_t to) {
  double dot = 0, self = 0;
  for (std::size_t i = from; i < to && i < shape.size() && at + i < out.size(); ++i) {
    dot += double(out[at + i]) * shape[i];
    self += double(shape[i]) * shape[i];
  }
  return self > 0 ? dot / self : 0;
}

class Listening : public ::testing::TestWithParam<Stretch> {
 protected:
  void SetUp() override {
    shell::Data::resetForTest();
    lw::test::HarnessOptions o;
    o.sound = [this] { return tap.make(); };
    h = std::make_unique<lw::test::Harness>(o);
    ASSERT_EQ(tap.error(), "");
    root = shell::createRoot();
    h->attach(root);
  }
  void TearDown() override {
    tap.release();
    root.reset();
    h.reset();
  }

  void wait(double ms) { tap.run(h->rt(), ms); }
  void act(const std::function<void()>& fn) { tap.act(h->rt(), fn); }
  // Names the next step.
  void mark(const char* what) { marks[what] = tap.nextStep(); }

  // The player's stretch of the game.
  void play(const Stretch& s) {
    wait(500);
    act([&] { h->click("nextbtn"); });
    wait(300);
    act([&] { h->click(s.button); });
    wait(1500);  // the module loads and its title shows
    mark("play");
    act([&] { h->press("playbtn"); });
    wait(2500);
    act([&] { h->click("right_btn"); });
    wait(1200);
    act([&] { h->click("left_btn"); });
    wait(1200);
    act([&] { h->as<Clip>("game").stopAt(s.scene); });
    wait(500);
    act([&] { h->press(s.item); });
    wait(2000);
    // Held a moment, then let go where nothing takes it.
    act([&] { h->press(h->get(std::string("invMc.") + s.item)); });
    wait(300);
    act([&] { h->move(Point{400, 120}); });
    wait(300);
    act([&] { h->release(Point{400, 120}); });
    wait(2000);
    act([&] { h->click("walkthrough"); });
    wait(1500);
    mark("mute");
    act([&] { h->press("walkBg.mute"); });
    wait(1500);
    mark("unmute");
    act([&] { h->press("walkBg.mute"); });
    wait(2000);
    mark("pause");
    act([&] { h->click("walkBg.pauseBtn"); });
    wait(1500);
    mark("resume");
    act([&] { h->click("pauseMc.btn"); });
    wait(2000);
    mark("end");
    tap.release();
  }

  // The sample at which the first buffer mixed after a step begins.
  std::size_t sampleAfter(std::size_t step) const {
    return tap.firstMixedAfter(step) * std::size_t(tap.framesPerBuffer());
  }

  MixedOutput tap;
  std::unique_ptr<lw::test::Harness> h;
  std::shared_ptr<DisplayObject> root;
  std::map<std::string, std::size_t> marks;
};

TEST_P(Listening, MusicPlaysCuesEndWholeNothingClipsAndMuteIsSilentAtOnce) {
  const Stretch& s = GetParam();
  play(s);
  const auto out = tap.samples();
  const std::size_t perBuffer = std::size_t(tap.framesPerBuffer());
  ASSERT_GT(out.size(), std::size_t(15 * tap.rate()));
  for (const auto& b : tap.buffers()) ASSERT_TRUE(b.channelsAgree) << "the sounds are mono";

  // Silent stretches are exactly silent, from the first buffer mixed after the press that
  // silences them; through the play the music is heard in every quarter of a second.
  auto allZero = [&](std::size_t from, std::size_t to) {
    return std::all_of(out.begin() + std::ptrdiff_t(from),
                       out.begin() + std::ptrdiff_t(std::min(to, out.size())),
                       [](std::int16_t v) { return v == 0; });
  };
  auto quietestQuarter = [&](std::size_t from, std::size_t to) {
    const std::size_t window = std::size_t(tap.rate() / 4);
    double quietest = 1e9;
    for (std::size_t at = from; at + window <= to; at += window)
      quietest = std::min(quietest, rms(out, at, at + window));
    return quietest;
  };
  const auto& m = marks;
  EXPECT_TRUE(allZero(0, sampleAfter(m.at("play")))) << "no music before the play";
  EXPECT_TRUE(allZero(sampleAfter(m.at("mute")), sampleAfter(m.at("unmute"))))
      << "muted: silent from the first buffer mixed after the press";
  EXPECT_TRUE(allZero(sampleAfter(m.at("pause")), sampleAfter(m.at("resume"))));
  for (auto [from, to] : {std::pair{"play", "mute"}, {"unmute", "pause"}, {"resume", "end"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    EXPECT_GT(quietestQuarter(sampleAfter(m.at(from)), sampleAfter(m.at(to))), kHeardRms);
  }

  int peak = 0;
  for (auto v : out) peak = std::max(peak, std::abs(int(v)));
  EXPECT_LT(peak, 32767 * 0.95) << "clipped or close to it";

  // Every cue is there at full strength from the first buffer mixed after its play, and is
  // there still in its last part: nothing cut it short.
  std::vector<std::string> heard;
  const auto& records = h->sounds();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.kind != SoundRecord::Kind::Play || r.name == "bgsnd") continue;
    SCOPED_TRACE(r.name);
    heard.push_back(r.name);
    const SoundData* d = h->rt().audio().library(r.scope)->find(r.name);
    ASSERT_NE(d, nullptr);
    const std::vector<std::int16_t> shape(
        d->samples.begin() + std::ptrdiff_t(r.offsetMs * d->sampleRate / 1000), d->samples.end());
    // Where the first half and the last fifth of the cue's energy lie.
    double total = 0, sum = 0;
    for (auto v : shape) total += double(v) * v;
    std::size_t half = 0, lastFifth = 0;
    for (std::size_t k = 0; k < shape.size(); ++k) {
      sum += double(shape[k]) * shape[k];
      if (!half && sum >= 0.5 * total) half = k;
      if (!lastFifth && sum >= 0.8 * total) lastFifth = k;
    }
    const std::size_t at = sampleAfter(tap.stepOfRecord(i));
    ASSERT_LT(at + shape.size(), out.size());
    EXPECT_NEAR(presence(out, at, shape, 0, half), 1.0, 0.2) << "heard at its moment";
    EXPECT_NEAR(presence(out, at, shape, lastFifth, shape.size()), 1.0, 0.25) << "ends whole";
    EXPECT_LT(std::abs(presence(out, at - perBuffer, shape, 0, half)), 0.5) << "not earlier";
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"click", "collect", "catch", "dropfail"}));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Listening, ::testing::ValuesIn(kStretches),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace lw::frontend::test
