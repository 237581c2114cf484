/*
 * Checks the synthesiser that turns a theme (root note, scale, tempo and timbre) into short cues
 * and a looping tune. Small helpers reduce samples to peak, average level and brightness, so that
 * the tests can state what a sound should be like in numbers. The tests go from whole libraries,
 * through the tune, the cues and the sharing of libraries, down to notes, buffers and envelopes.
 * They work on sample data alone and play nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/synth.h"

namespace lw::synth {
namespace {

// The loudest sample as a fraction of 16-bit full scale, whichever its sign; an empty sound gives
// 0.
double peakOf(const SoundData& d) {
  int p = 0;
  for (auto s : d.samples) p = std::max(p, std::abs(int(s)));
  return p / 32767.0;
}

// Squares are summed as doubles, so a long tune cannot overflow. An empty sound returns 0 instead
// of dividing by zero.
double rmsOf(const SoundData& d) {
  double sum = 0;
  for (auto s : d.samples) sum += double(s) * s;
  return d.samples.empty() ? 0 : std::sqrt(sum / double(d.samples.size())) / 32767.0;
}

// Zero crossings a second over the part that sounds: a rough measure of brightness.
double crossingsPerSecond(const SoundData& d) {
  // n counts sign changes and loud the samples above 300, so silence does not dilute the rate.
  // With 200 changes, 10000 loud samples and a rate of 40000, the result is 800. A sound that is
  // never loud gives 0.
  std::size_t n = 0, loud = 0;
  for (std::size_t i = 1; i < d.samples.size(); ++i) {
    if (std::abs(int(d.samples[i])) > 300) ++loud;
    if ((d.samples[i - 1] < 0) != (d.samples[i] < 0)) ++n;
  }
  return loud ? double(n) * d.sampleRate / double(loud) : 0;
}

Theme themeOf(int root, std::vector<int> scale, double tempo, Timbre t) {
  Theme th;
  th.root = root;
  th.scale = std::move(scale);
  th.tempo = tempo;
  th.timbre = t;
  return th;
}

TEST(Synth, AGameLibraryHoldsEveryCueAndTheMusicAtTheirLevels) {
  SoundLibrary lib = gameSounds(Theme{});
  for (const char* name : {"button", "catch", "drop", "dropfail", "nothing", "click", "rattle", "collect"}) {
    const SoundData* d = lib.find(name);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_EQ(d->sampleRate, kSampleRate) << name;
    EXPECT_GT(d->durationMs(), 20) << name;
    EXPECT_LT(d->durationMs(), 1500) << name << " is a cue, not a tune";
    EXPECT_GT(peakOf(*d), 0.4) << name << " is too quiet";
    EXPECT_LE(peakOf(*d), 0.8) << name;
    // Starts from silence and ends in it: no click at either end.
    EXPECT_LT(std::abs(d->samples.front()), 200) << name;
    EXPECT_LT(std::abs(d->samples.back()), 200) << name;
  }
  const SoundData* music = lib.find("bgsnd");
  ASSERT_NE(music, nullptr);
  EXPECT_LT(peakOf(*music), 0.5) << "music sits under the cues";
  // The peak limit alone would accept silence; this floor makes sure the tune is heard.
  EXPECT_GT(rmsOf(*music), 0.03);
}

TEST(Synth, TheMusicIsASeamlessLoopOf8To20Seconds) {
  // The tempos run from very slow to very fast, with 119 and 121 close together on either side of
  // 120, and the length has to stay in range for all of them.
  for (double tempo : {20.0, 48.0, 60.0, 84.0, 119.0, 121.0, 180.0, 240.0, 400.0}) {
    Buffer b = backgroundMusic(themeOf(57, kMinor, tempo, Timbre::Pluck));
    EXPECT_TRUE(b.wraps());
    EXPECT_GE(b.seconds(), 8.0) << tempo;
    EXPECT_LE(b.seconds(), 20.0) << tempo;
    // The jump from the last sample to the first is no larger than the tune's own steps.
    const auto& s = b.samples();
    double largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
      largest = std::max(largest, double(std::abs(s[i] - s[i - 1])));
    EXPECT_LE(std::abs(s.front() - s.back()), largest) << tempo;
  }
}

TEST(Synth, CuesFitTheirMoments) {
  // The cues are compared with one another inside each theme, so the relations must hold whatever
  // the root, scale and timbre.
  for (const Theme& t : {Theme{}, themeOf(50, kPentatonic, 70, Timbre::Reed),
                         themeOf(67, kDorian, 110, Timbre::Soft)}) {
    SoundData drop = cue("drop", t), fail = cue("dropfail", t), collect = cue("collect", t);
    EXPECT_LT(crossingsPerSecond(fail), crossingsPerSecond(drop) / 2) << "dropfail is dull";
    EXPECT_GT(crossingsPerSecond(collect), crossingsPerSecond(drop)) << "collect is bright";
    EXPECT_LT(cue("click", t).durationMs(), cue("drop", t).durationMs());
  }
  // An unknown name gives a sound without samples, not some fallback cue.
  EXPECT_TRUE(cue("no such cue", Theme{}).samples.empty());
}

TEST(Synth, EachThemeSoundsLikeItselfAndTheSameThemeAlike) {
  Theme a = themeOf(60, kMajor, 84, Timbre::Bell), b = themeOf(55, kMinor, 96, Timbre::Reed);
  EXPECT_EQ(gameSounds(a).find("bgsnd")->samples, gameSounds(a).find("bgsnd")->samples);
  EXPECT_NE(gameSounds(a).find("bgsnd")->samples, gameSounds(b).find("bgsnd")->samples);
  EXPECT_NE(cue("collect", a).samples, cue("collect", b).samples);
}

// A theme's library is made once in a run: a game loaded again gets the same sounds without
// synthesising them again, and the tune is the one backgroundMusic makes.
TEST(Synth, AThemesLibraryIsMadeOnceAndShared) {
  const Theme t = themeOf(62, kDorian, 72, Timbre::Pluck);
  SoundLibrary first = gameSounds(t), again = gameSounds(t);
  for (const char* name : {"button", "catch", "drop", "dropfail", "click", "collect", "bgsnd"}) {
    ASSERT_NE(first.find(name), nullptr) << name;
    // Compares addresses, not samples: equal sounds synthesised twice would fail here.
    EXPECT_EQ(first.find(name), again.find(name)) << name << " was made twice";
  }
  // Builds a library directly, so its samples are compared by value to show that sharing did not
  // change them.
  const SoundLibrary afresh = makeGameSounds(t);
  for (const char* name : {"button", "catch", "drop", "dropfail", "click", "collect", "bgsnd"})
    EXPECT_EQ(first.find(name)->samples, afresh.find(name)->samples) << name;
  // Only the tempo differs, 73 against 72, which must be enough to keep the two libraries apart.
  EXPECT_NE(gameSounds(themeOf(62, kDorian, 73, Timbre::Pluck)).find("bgsnd"),
            first.find("bgsnd"))
      << "another tempo is another theme";
}

TEST(Synth, PrimitivesMixWhereTheyAreToldAndWrapInALoop) {
  // Note 69 is A at 440 Hz, and 12 semitones higher doubles the frequency.
  EXPECT_NEAR(noteFrequency(69), 440, 1e-9);
  EXPECT_NEAR(noteFrequency(81), 880, 1e-9);
  Theme t = themeOf(60, kPentatonic, 84, Timbre::Bell);
  EXPECT_EQ(degreeNote(t, 0), 60);
  // The scale has five steps, so degree 5 is the root an octave up, 60 + 12. Degree -1 is the last
  // step of the octave below, 48 + 9 = 57.
  EXPECT_EQ(degreeNote(t, 5), 72);
  EXPECT_EQ(degreeNote(t, -1), 57);
  t.scale.clear();
  // Without a scale, degrees count semitones: 60 + 3.
  EXPECT_EQ(degreeNote(t, 3), 63);

  Buffer one(1.0);
  tone(one, 0.5, 0.1, 69, 0.5, Wave::Sine, Envelope{});
  const auto& s = one.samples();
  // The tone fills 0.5 to 0.6 s, so a sample at 0.4 s must still be exactly zero.
  EXPECT_EQ(s[std::size_t(0.4 * kSampleRate)], 0.0f);
  float loudest = 0;
  for (std::size_t i = std::size_t(0.5 * kSampleRate); i < std::size_t(0.6 * kSampleRate); ++i)
    loudest = std::max(loudest, std::abs(s[i]));
  // The expected peak is the amplitude times the envelope's level 6 ms in; the tolerance allows
  // for wave crests that fall at other moments.
  EXPECT_NEAR(loudest, 0.5 * Envelope{}.level(0.006, 0.1), 0.05);

  Buffer loop(1.0, true);
  // Starting at 0.9 s and lasting 0.3 s, the note runs 0.2 s past the end of a one-second loop, so
  // 0.1 s lies inside the wrapped part. The envelope holds full level, so a fade cannot hide a
  // missing tail.
  voice(loop, 0.9, 0.3, 60, 0.5, Timbre::Soft, Envelope{0.001, 0.0, 1.0, 0.0});
  EXPECT_NE(loop.samples()[std::size_t(0.1 * kSampleRate)], 0.0f) << "the tail wraps to the start";
  // Halfway up the 0.1 s attack the level is 0.5, and at 0.5 s it rests at the sustain level, also
  // 0.5. A note of 1 s with a 0.2 s release is over at 1.2 s, so 1.3 s gives 0, as does a time
  // before the start.
  Envelope env{0.1, 0.1, 0.5, 0.2};
  EXPECT_EQ(env.level(-1, 1), 0);
  EXPECT_NEAR(env.level(0.05, 1), 0.5, 1e-9);
  EXPECT_NEAR(env.level(0.5, 1), 0.5, 1e-9);
  EXPECT_EQ(env.level(1.3, 1), 0);
}

}  // namespace
}  // namespace lw::synth
