// What a player hears: the real shell and the real games, played through the real mixer on SDL's
// disk audio driver, and the mixed output checked. Each game is played from the intro through
// its title, PLAY, a walk between rooms, a pick-up, a drop that fits nowhere, mute and unmute,
// pause and resume. Beside it, each game's own sounds: the music's loop seam, the cues' margin over
// the music and their headroom on it, and how unlike one another the cues are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "mixed_output.h"
#include "platform/synth.h"
#include "shell/data.h"
#include "shell/shell.h"

namespace lw::frontend::test {
namespace {

// The music is heard when each quarter of a second of it has at least this RMS (about -40 dBFS).
constexpr double kHeardRms = 300;

struct Stretch {
  const char* game;
  const char* module;
  const char* button;  // on the selection screen
  const char* scene;   // a close-up with an item lying free
  const char* item;
};

const Stretch kStretches[] = {
    {"Kelpmoor", "Game1", "b1", "p17", "paper1"},
    {"Dunwhistle", "Game2", "b2", "p5", "rect1"},
    {"Pogwarren", "Game3", "b3", "p5", "rect1"},
};

void PrintTo(const Stretch& s, std::ostream* os) { *os << s.game; }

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
    mark("pick-up");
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
  auto allZero = [](const std::vector<std::int16_t>& v, std::size_t from, std::size_t to) {
    return std::all_of(v.begin() + std::ptrdiff_t(std::min(from, v.size())),
                       v.begin() + std::ptrdiff_t(std::min(to, v.size())),
                       [](std::int16_t x) { return x == 0; });
  };
  auto quietestQuarter = [&](std::size_t from, std::size_t to) {
    const std::size_t window = std::size_t(tap.rate() / 4);
    double quietest = 1e9;
    for (std::size_t at = from; at + window <= to; at += window)
      quietest = std::min(quietest, rms(out, at, at + window));
    return quietest;
  };
  const auto& m = marks;
  EXPECT_TRUE(allZero(out, 0, sampleAfter(m.at("play")))) << "no music before the play";
  EXPECT_TRUE(allZero(out, sampleAfter(m.at("mute")), sampleAfter(m.at("unmute"))))
      << "muted: silent from the first buffer mixed after the press";
  EXPECT_TRUE(allZero(out, sampleAfter(m.at("pause")), sampleAfter(m.at("resume"))));
  for (auto [from, to] : {std::pair{"play", "mute"}, {"unmute", "pause"}, {"resume", "end"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    EXPECT_GT(quietestQuarter(sampleAfter(m.at(from)), sampleAfter(m.at(to))), kHeardRms);
  }

  int peak = 0;
  for (auto v : out) peak = std::max(peak, std::abs(int(v)));
  EXPECT_LT(peak, 32767 * 0.95) << "clipped or close to it";
  std::printf("%s: %.1f s mixed in %.1f ms buffers; peak %.1f dBFS; play %.1f dBFS RMS\n", s.game,
              double(out.size()) / tap.rate(), tap.bufferMs(), 20 * std::log10(peak / 32767.0),
              20 * std::log10(rms(out, sampleAfter(m.at("play")), sampleAfter(m.at("mute"))) /
                              32767.0));

  // Every sound played is in the output as it was made: from the first buffer mixed after it was
  // played, whole (the tune repeated from 1 ms in), until the first buffer mixed after a stop.
  // Each cue is then judged on the output with every other sound taken away.
  const auto& records = h->sounds();
  struct Heard {
    std::string name;
    std::vector<std::int16_t> shape;
    std::size_t from, to;  // samples of the output
  };
  std::vector<Heard> sounds;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.kind != SoundRecord::Kind::Play) continue;
    const SoundData* d = h->rt().audio().library(r.scope)->find(r.name);
    ASSERT_NE(d, nullptr) << r.name;
    Heard one{r.name,
              {d->samples.begin() + std::ptrdiff_t(r.offsetMs * d->sampleRate / 1000),
               d->samples.end()},
              sampleAfter(tap.stepOfRecord(i)), 0};
    one.to = std::min(out.size(), one.from + one.shape.size() * std::size_t(r.repeats));
    for (std::size_t j = i + 1; j < records.size(); ++j) {
      const auto& stop = records[j];
      if (stop.kind == SoundRecord::Kind::StopAll ||
          (stop.kind == SoundRecord::Kind::Stop && stop.name == r.name)) {
        one.to = std::min(one.to, sampleAfter(tap.stepOfRecord(j)));
        break;
      }
    }
    sounds.push_back(std::move(one));
  }
  auto without = [&](const Heard* kept) {
    std::vector<int> rest(out.begin(), out.end());
    for (const Heard& x : sounds)
      if (&x != kept)
        for (std::size_t k = x.from; k < x.to; ++k) rest[k] -= x.shape[(k - x.from) % x.shape.size()];
    return std::vector<std::int16_t>(rest.begin(), rest.end());
  };
  const auto nothing = without(nullptr);
  // Mixing two sounds may round a sample by one step.
  const auto firstOff =
      std::find_if(nothing.begin(), nothing.end(), [](auto v) { return std::abs(int(v)) > 1; });
  EXPECT_EQ(firstOff, nothing.end())
      << "the output is not the sum of the sounds played, from sample "
      << (firstOff - nothing.begin()) << " of " << out.size();

  // Every cue is there at full strength from the first buffer mixed after its play, not a
  // buffer earlier, and is there still in its last part: nothing cut it short.
  std::vector<std::string> heard;
  for (const Heard& c : sounds) {
    if (c.name == "bgsnd") continue;
    SCOPED_TRACE(c.name);
    heard.push_back(c.name);
    const auto rest = without(&c);
    // Where the first half and the last fifth of the cue's energy lie.
    double total = 0, sum = 0;
    for (auto v : c.shape) total += double(v) * v;
    std::size_t half = 0, lastFifth = 0;
    for (std::size_t k = 0; k < c.shape.size(); ++k) {
      sum += double(c.shape[k]) * c.shape[k];
      if (!half && sum >= 0.5 * total) half = k;
      if (!lastFifth && sum >= 0.8 * total) lastFifth = k;
    }
    ASSERT_LE(c.from + c.shape.size(), out.size());
    EXPECT_NEAR(presence(rest, c.from, c.shape, 0, half), 1.0, 0.02) << "heard at its moment";
    EXPECT_NEAR(presence(rest, c.from, c.shape, lastFifth, c.shape.size()), 1.0, 0.02)
        << "ends whole";
    EXPECT_LT(std::abs(presence(rest, c.from - perBuffer, c.shape, 0, half)), 0.3)
        << "not earlier";
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"click", "collect", "catch", "dropfail"}));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Listening, ::testing::ValuesIn(kStretches),
                         [](const auto& info) { return std::string(info.param.game); });

// Each game's own sounds, as its module makes them.
class GameSounds : public ::testing::TestWithParam<Stretch> {
 protected:
  void SetUp() override {
    auto& loader = h.loadModule(GetParam().module);
    lib = h.rt().audio().library(loader.moduleScope());
    ASSERT_NE(lib, nullptr);
  }
  std::vector<double> asPlayed(const char* name) const {
    const SoundData* d = lib->find(name);
    // Played from 1 ms in, as the game plays every sound.
    const std::size_t skip = std::size_t(1.0 * d->sampleRate / 1000);
    std::vector<double> v;
    for (std::size_t i = skip; i < d->samples.size(); ++i) v.push_back(d->samples[i] / 32767.0);
    return v;
  }
  lw::test::Harness h;
  const SoundLibrary* lib = nullptr;
};

constexpr const char* kCues[] = {"button", "catch", "drop", "dropfail", "click", "rattle", "collect"};

double rmsOf(const std::vector<double>& v, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to && i < v.size(); ++i) sum += v[i] * v[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// The RMS of the loudest 20 ms: how loud a short sound is heard.
double loudest20ms(const std::vector<double>& v) {
  const std::size_t w = std::size_t(synth::kSampleRate / 50);
  double best = 0;
  for (std::size_t at = 0; at < v.size(); at += w / 4) best = std::max(best, rmsOf(v, at, at + w));
  return best;
}

double decibels(double ratio) { return 20 * std::log10(ratio); }

// The energy in 24 bands from 100 Hz to 10 kHz, a third of an octave each, summing to 1.
std::vector<double> spectrum(const std::vector<double>& v) {
  std::size_t n = 1;
  while (n < v.size()) n *= 2;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < v.size(); ++i) a[i] = v[i];
  // In-place radix-2 transform.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> t = 1;
      for (std::size_t k = 0; k < len / 2; ++k, t *= w) {
        const auto u = a[i + k], x = a[i + k + len / 2] * t;
        a[i + k] = u + x;
        a[i + k + len / 2] = u - x;
      }
    }
  }
  std::vector<double> bands(24, 0.0);
  double total = 0;
  for (std::size_t k = 1; k < n / 2; ++k) {
    const double hz = double(k) * synth::kSampleRate / double(n);
    const int band = int(std::floor(3 * std::log2(hz / 100)));
    if (band < 0 || band >= 24) continue;
    bands[std::size_t(band)] += std::norm(a[k]);
    total += std::norm(a[k]);
  }
  for (double& b : bands) b /= total > 0 ? total : 1;
  return bands;
}

// The loudness every 10 ms over the first 600 ms, the loudest step as 1.
std::vector<double> envelope(const std::vector<double>& v) {
  const std::size_t w = std::size_t(synth::kSampleRate / 100);
  std::vector<double> e(60, 0.0);
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = rmsOf(v, i * w, (i + 1) * w);
  const double top = *std::max_element(e.begin(), e.end());
  for (double& x : e) x /= top > 0 ? top : 1;
  return e;
}

// 0 for the same shape, up to 1 for shapes with nothing in common.
double unlikeness(const std::vector<double>& a, const std::vector<double>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  return aa > 0 && bb > 0 ? 1 - ab / std::sqrt(aa * bb) : 1;
}

// The music played over and over, as the mixer repeats it: the jump from its last sample to its
// first is no sharper than the tune's own ordinary steps.
TEST_P(GameSounds, TheMusicLoopsWithoutAClickAtItsSeam) {
  const auto loop = asPlayed("bgsnd");
  ASSERT_GT(loop.size(), std::size_t(8 * synth::kSampleRate));
  std::vector<double> steps;
  for (std::size_t i = 1; i < loop.size(); ++i) steps.push_back(std::abs(loop[i] - loop[i - 1]));
  std::sort(steps.begin(), steps.end());
  const double seam = std::abs(loop.front() - loop.back());
  const double p99 = steps[steps.size() * 99 / 100];
  EXPECT_LE(seam, p99) << "a click where the loop starts again";
  std::printf("%s: music %.1f dBFS RMS, peak %.2f; seam step %.4f (99th percentile of steps %.4f)\n",
              GetParam().game, decibels(rmsOf(loop, 0, loop.size())),
              std::abs(*std::max_element(loop.begin(), loop.end(), [](double a, double b) {
                return std::abs(a) < std::abs(b);
              })),
              seam, p99);
}

// Every cue stands out above the music by a margin, and the loudest cue on the music's loudest
// moment still stays under full scale.
TEST_P(GameSounds, CuesStandAboveTheMusicAndNeverClipOverIt) {
  constexpr double kMarginDb = 5;
  const auto music = asPlayed("bgsnd");
  const double musicRms = rmsOf(music, 0, music.size());
  double musicPeak = 0, loudestCuePeak = 0;
  for (double x : music) musicPeak = std::max(musicPeak, std::abs(x));
  std::string line = std::string(GetParam().game) + ": cues over the music by";
  for (const char* name : kCues) {
    const auto cue = asPlayed(name);
    for (double x : cue) loudestCuePeak = std::max(loudestCuePeak, std::abs(x));
    const double over = decibels(loudest20ms(cue) / musicRms);
    EXPECT_GE(over, kMarginDb) << name;
    char buf[48];
    std::snprintf(buf, sizeof buf, " %s %.1f dB", name, over);
    line += buf;
  }
  EXPECT_LT(musicPeak + loudestCuePeak, 0.95);
  std::printf("%s; music peak + loudest cue peak %.2f\n", line.c_str(), musicPeak + loudestCuePeak);
}

// No two cues sound alike: each pair differs in its spectrum or in its envelope.
TEST_P(GameSounds, EveryCueIsUnlikeEveryOther) {
  constexpr double kApart = 0.2;
  double closest = 1;
  std::string closestPair;
  for (std::size_t i = 0; i < std::size(kCues); ++i) {
    for (std::size_t j = i + 1; j < std::size(kCues); ++j) {
      const auto a = asPlayed(kCues[i]), b = asPlayed(kCues[j]);
      const double apart = std::max(unlikeness(spectrum(a), spectrum(b)),
                                    unlikeness(envelope(a), envelope(b)));
      EXPECT_GE(apart, kApart) << kCues[i] << " and " << kCues[j] << " sound alike";
      if (apart < closest) closest = apart, closestPair = std::string(kCues[i]) + "/" + kCues[j];
    }
  }
  std::printf("%s: closest cues %s, %.2f apart\n", GetParam().game, closestPair.c_str(), closest);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameSounds, ::testing::ValuesIn(kStretches),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace lw::frontend::test
