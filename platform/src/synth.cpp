#include "platform/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace lw::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquistGuard = 0.45 * kSampleRate;

// One period of a sine, read with linear interpolation: a table lookup costs far less than
// std::sin, which keeps a whole game's library well inside its time budget.
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

const std::array<float, kTableSize + 1>& sineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = float(std::sin(2 * kPi * i / kTableSize));
    return t;
  }();
  return table;
}

struct Partial {
  double ratio;      // of the fundamental
  double amplitude;  // may be negative (a phase flip)
  double decay;      // per second, exponential; 0 holds
};

std::vector<Partial> partialsOf(Timbre t) {
  switch (t) {
    case Timbre::Soft:
      return {{1, 1, 0}, {2, 0.3, 1.5}, {3, 0.1, 3}};
    case Timbre::Bell:
      return {{1, 1, 1.2}, {2, 0.5, 2}, {2.76, 0.35, 3}, {5.4, 0.2, 5}, {8.93, 0.08, 8}};
    case Timbre::Pluck:
      return {{1, 1, 2.5}, {2, 0.5, 5}, {3, 0.33, 8}, {4, 0.25, 11}, {5, 0.2, 14}, {6, 0.16, 17}};
    case Timbre::Reed:
      return {{1, 1, 0}, {3, 0.33, 0.5}, {5, 0.2, 1}, {7, 0.14, 1.5}, {9, 0.11, 2}};
  }
  return {{1, 1, 0}};
}

std::vector<Partial> partialsOf(Wave w) {
  std::vector<Partial> p;
  switch (w) {
    case Wave::Sine:
      p.push_back({1, 1, 0});
      break;
    case Wave::Triangle:
      for (int n = 1, k = 0; n <= 15; n += 2, ++k)
        p.push_back({double(n), (k % 2 ? -1.0 : 1.0) / (n * n), 0});
      break;
    case Wave::Square:
      for (int n = 1; n <= 15; n += 2) p.push_back({double(n), 1.0 / n, 0});
      break;
    case Wave::Saw:
      for (int n = 1; n <= 12; ++n) p.push_back({double(n), 1.0 / n, 0});
      break;
  }
  return p;
}

std::size_t sampleAt(double seconds) {
  return seconds <= 0 ? 0 : std::size_t(std::llround(seconds * kSampleRate));
}

// Mixes one note made of partials into the buffer. Each partial runs over the note in one tight
// loop (a fixed-point phase into the sine table, its own exponential decay, stopping once it is
// inaudible); the envelope is then applied once, sampled every few samples and interpolated.
void mixPartials(Buffer& out, double start, double length, double frequency, double amplitude,
                 const std::vector<Partial>& partials, const Envelope& env) {
  if (length <= 0 || amplitude == 0 || frequency <= 0) return;
  double total = 0;
  for (const Partial& p : partials) total += std::abs(p.amplitude);
  if (total <= 0) return;
  std::size_t first = sampleAt(start);
  std::size_t count = sampleAt(length + env.release) + 1;
  if (!out.wraps()) count = std::min(count, out.size() > first ? out.size() - first : 0);
  if (count == 0) return;

  const auto& table = sineTable();
  constexpr int kFracBits = 32 - kTableBits;
  constexpr float kFracScale = 1.0f / float(1u << kFracBits);
  std::vector<float> note(count, 0.0f);
  for (const Partial& p : partials) {
    double f = frequency * p.ratio;
    if (f >= kNyquistGuard) continue;
    auto step = std::uint32_t(std::llround(f / kSampleRate * 4294967296.0));
    std::uint32_t phase = 0;
    float amp = float(p.amplitude / total);
    float fall = float(std::exp(-p.decay / kSampleRate));
    std::size_t n = count;
    if (p.decay > 0) {
      // Past a gain of 1/2000 the partial is inaudible under the others.
      n = std::min(n, std::size_t(std::log(2000.0) / p.decay * kSampleRate) + 1);
    }
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t idx = phase >> kFracBits;
      float frac = float(phase & ((1u << kFracBits) - 1)) * kFracScale;
      note[i] += amp * (table[idx] + (table[idx + 1] - table[idx]) * frac);
      phase += step;
      amp *= fall;
    }
  }
  constexpr std::size_t kEnvStep = 16;
  for (std::size_t i = 0; i < count; i += kEnvStep) {
    std::size_t end = std::min(count, i + kEnvStep);
    float l0 = float(amplitude * env.level(double(i) / kSampleRate, length));
    float l1 = float(amplitude * env.level(double(end) / kSampleRate, length));
    float dl = (l1 - l0) / float(end - i);
    for (std::size_t j = i; j < end; ++j, l0 += dl) out.add(first + j, note[j] * l0);
  }
}

}  // namespace

double noteFrequency(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

double Envelope::level(double t, double length) const {
  auto held = [this](double u) {
    if (u < 0) return 0.0;
    if (u < attack) return attack > 0 ? u / attack : 1.0;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (decay > 0 ? u / decay : 1.0);
    return sustain;
  };
  if (t < 0) return 0;
  if (t < length) return held(t);
  double fromEnd = t - length;
  if (release <= 0 || fromEnd >= release) return 0;
  double x = 1.0 - fromEnd / release;
  return held(length) * x * x;
}

Buffer::Buffer(double seconds, bool wraps)
    : samples_(sampleAt(std::max(0.0, seconds)), 0.0f), wraps_(wraps) {}

void tone(Buffer& out, double start, double length, double midiNote, double amplitude, Wave wave,
          const Envelope& env) {
  mixPartials(out, start, length, noteFrequency(midiNote), amplitude, partialsOf(wave), env);
}

void voice(Buffer& out, double start, double length, double midiNote, double amplitude,
           Timbre timbre, const Envelope& env) {
  mixPartials(out, start, length, noteFrequency(midiNote), amplitude, partialsOf(timbre), env);
}

void chord(Buffer& out, double start, double length, const std::vector<double>& midiNotes,
           double amplitude, Timbre timbre, const Envelope& env) {
  if (midiNotes.empty()) return;
  // Equal shares would make a chord as loud as its loudest possible peak; the square root keeps
  // a triad about as loud as a single note sounds.
  double each = amplitude / std::sqrt(double(midiNotes.size()));
  auto partials = partialsOf(timbre);
  for (double n : midiNotes) mixPartials(out, start, length, noteFrequency(n), each, partials, env);
}

void noise(Buffer& out, double start, double length, double amplitude, const Envelope& env,
           double brightness, std::uint32_t seed) {
  if (length <= 0 || amplitude == 0) return;
  brightness = std::clamp(brightness, 0.0, 1.0);
  double cutoff = 150.0 * std::pow(60.0, brightness);  // 150 Hz .. 9 kHz
  float a = float(1.0 - std::exp(-2 * kPi * cutoff / kSampleRate));
  // Filtering takes energy away; give some of it back so a dull thump is still heard.
  float makeUp = float(std::min(4.0, 1.0 / std::sqrt(a)));
  std::uint32_t state = seed ? seed : 0x9E3779B9u;
  float y = 0;
  std::size_t first = sampleAt(start);
  std::size_t count = sampleAt(length + env.release) + 1;
  if (!out.wraps()) count = std::min(count, out.size() > first ? out.size() - first : 0);
  for (std::size_t i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    float white = float(state) / 2147483648.0f - 1.0f;
    y += a * (white - y);
    double t = double(i) / kSampleRate;
    out.add(first + i, float(amplitude * env.level(t, length)) * y * makeUp);
  }
}

void lowPass(Buffer& b, double cutoffHz) {
  auto& s = b.samples();
  if (s.empty() || cutoffHz <= 0) return;
  float a = float(1.0 - std::exp(-2 * kPi * cutoffHz / kSampleRate));
  float y = 0;
  // A loop runs round once first, so the filter's state at its start is the one its end leaves.
  if (b.wraps())
    for (float x : s) y += a * (x - y);
  for (float& x : s) {
    y += a * (x - y);
    x = y;
  }
}

SoundData toSoundData(const Buffer& b, double peak) {
  SoundData d;
  d.sampleRate = kSampleRate;
  const auto& s = b.samples();
  d.samples.resize(s.size());
  float loudest = 0;
  for (float x : s) loudest = std::max(loudest, std::abs(x));
  if (loudest <= 0) return d;
  double gain = std::clamp(peak, 0.0, 1.0) * 32767.0 / loudest;
  std::size_t fade = b.wraps() ? 0 : std::min<std::size_t>(s.size(), kSampleRate / 200);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double v = s[i] * gain;
    std::size_t left = s.size() - i;
    if (left <= fade) v *= double(left - 1) / double(fade);
    d.samples[i] = std::int16_t(std::clamp(std::lround(v), -32767L, 32767L));
  }
  return d;
}

SoundData loopData(const Buffer& loop, double startMs, double peak) {
  SoundData d = toSoundData(loop, peak);
  // The player skips whole samples: as many as fit in startMs.
  const std::size_t lead =
      std::min(d.samples.size(), std::size_t(std::max(0.0, startMs) * kSampleRate / 1000));
  d.samples.insert(d.samples.begin(), d.samples.end() - std::ptrdiff_t(lead), d.samples.end());
  return d;
}

double degreeNote(const Theme& theme, int degree) {
  if (theme.scale.empty()) return theme.root + degree;
  int n = int(theme.scale.size());
  int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  int index = degree - octave * n;
  return theme.root + 12 * octave + theme.scale[index];
}

Sequencer::Sequencer(double tempo, int beats)
    : tempo_(std::clamp(tempo, 20.0, 400.0)), beats_(std::max(1, beats)) {}

void Sequencer::add(double beat, double lengthBeats, double midiNote, double amplitude,
                    Timbre timbre, const Envelope& env) {
  steps_.push_back({beat, lengthBeats, {midiNote}, amplitude, timbre, env});
}

void Sequencer::addChord(double beat, double lengthBeats, const std::vector<double>& midiNotes,
                         double amplitude, Timbre timbre, const Envelope& env) {
  steps_.push_back({beat, lengthBeats, midiNotes, amplitude, timbre, env});
}

Buffer Sequencer::render() const {
  Buffer out(seconds(), true);
  double spb = beatSeconds();
  for (const Step& s : steps_) {
    double start = std::fmod(std::max(0.0, s.beat), double(beats_)) * spb;
    if (s.notes.size() == 1)
      voice(out, start, s.lengthBeats * spb, s.notes[0], s.amplitude, s.timbre, s.env);
    else
      chord(out, start, s.lengthBeats * spb, s.notes, s.amplitude, s.timbre, s.env);
  }
  return out;
}

Buffer backgroundMusic(const Theme& theme) {
  // Four bars of I - vi - IV - V (by scale degree, so minor and modal scales keep their colour);
  // a quick tempo doubles the loop to eight bars so it never runs shorter than 8 s, and a slow
  // one is held at 48 beats a minute so it never runs past 20 s.
  double tempo = std::clamp(theme.tempo, 48.0, 240.0);
  int beats = 16 * 60.0 / tempo < 8.0 ? 32 : 16;
  Sequencer seq(tempo, beats);
  const int progression[4] = {0, 5, 3, 4};
  struct Phrase {
    double beat, length;
    int offset;  // scale degrees above the chord's root
  };
  const std::vector<Phrase> melody[4] = {
      {{0, 1, 4}, {1, 1, 2}, {2, 1.5, 7}, {3.5, 0.5, 4}},
      {{0, 1.5, 2}, {1.5, 0.5, 4}, {2, 2, 0}},
      {{0, 1, 4}, {1, 1, 5}, {2, 1, 4}, {3, 1, 2}},
      {{0, 2, 1}, {2, 1, 4}, {3, 1, 2}},
  };
  Envelope pad{0.35, 0.4, 0.8, 0.9};
  Envelope bass{0.01, 0.3, 0.5, 0.3};
  Envelope lead{0.01, 0.25, 0.45, 0.5};
  int bars = beats / 4;
  for (int bar = 0; bar < bars; ++bar) {
    int d = progression[bar % 4];
    double at = bar * 4.0;
    seq.addChord(at, 4, {degreeNote(theme, d), degreeNote(theme, d + 2), degreeNote(theme, d + 4)},
                 0.16, Timbre::Soft, pad);
    seq.add(at, 1.5, degreeNote(theme, d) - 12, 0.22, Timbre::Soft, bass);
    seq.add(at + 2, 1.5, degreeNote(theme, d + 4) - 12, 0.16, Timbre::Soft, bass);
    // The second half of a long loop answers the first a step higher, and its last bar comes
    // home to the root so the loop's seam sounds like a cadence.
    int lift = bar >= 4 ? 2 : 0;
    bool last = bar == bars - 1;
    for (const Phrase& p : melody[bar % 4]) {
      int offset = last && p.beat >= 2 ? 7 - d : p.offset + lift;
      seq.add(at + p.beat, p.length, degreeNote(theme, d + offset) + 12, 0.2, theme.timbre, lead);
    }
  }
  Buffer b = seq.render();
  lowPass(b, 5000);
  return b;
}

SoundData cue(std::string_view name, const Theme& theme) {
  auto deg = [&](int d) { return degreeNote(theme, d); };
  if (name == "button") {
    // A short soft tap.
    Buffer b(0.12);
    voice(b, 0, 0.03, deg(7), 0.7, theme.timbre, {0.002, 0.04, 0.0, 0.05});
    noise(b, 0, 0.008, 0.25, {0.001, 0.006, 0.0, 0.004}, 0.8, 7);
    return toSoundData(b, 0.6);
  }
  if (name == "catch") {
    // Picking something up: two quick rising plucks.
    Buffer b(0.3);
    voice(b, 0, 0.06, deg(4), 0.6, Timbre::Pluck, {0.002, 0.08, 0.3, 0.08});
    voice(b, 0.07, 0.08, deg(7), 0.7, Timbre::Pluck, {0.002, 0.1, 0.3, 0.12});
    return toSoundData(b, kCuePeak);
  }
  if (name == "drop") {
    // It fits: a warm step up into a ringing major-sounding chord.
    Buffer b(0.8);
    voice(b, 0, 0.08, deg(4), 0.5, theme.timbre, {0.003, 0.1, 0.5, 0.1});
    chord(b, 0.09, 0.3, {deg(7), deg(9), deg(11)}, 0.7, theme.timbre, {0.004, 0.25, 0.4, 0.35});
    return toSoundData(b, kCuePeak);
  }
  if (name == "dropfail") {
    // It does not fit: a low, muffled, slightly sour thud.
    Buffer b(0.4);
    chord(b, 0, 0.12, {double(theme.root - 24), double(theme.root - 23)}, 0.8, Timbre::Reed,
          {0.003, 0.12, 0.2, 0.15});
    noise(b, 0, 0.05, 0.5, {0.001, 0.05, 0.0, 0.03}, 0.05, 3);
    lowPass(b, 500);
    return toSoundData(b, kCuePeak);
  }
  if (name == "nothing") {
    // Nothing here: a soft hollow knock, two notes stepping down, quieter than a failed use.
    Buffer b(0.3);
    voice(b, 0, 0.05, deg(2), 0.5, Timbre::Soft, {0.003, 0.06, 0.2, 0.06});
    voice(b, 0.08, 0.06, deg(0), 0.45, Timbre::Soft, {0.003, 0.08, 0.2, 0.08});
    noise(b, 0, 0.02, 0.2, {0.001, 0.02, 0.0, 0.01}, 0.2, 5);
    lowPass(b, 1800);
    return toSoundData(b, 0.5);
  }
  if (name == "click") {
    // A dial turning: a short mechanical tick with a little wooden body, so that it is heard
    // over the music.
    Buffer b(0.06);
    noise(b, 0, 0.004, 0.6, {0.0005, 0.004, 0.0, 0.004}, 1.0, 11);
    tone(b, 0, 0.01, 96, 0.4, Wave::Triangle, {0.0005, 0.012, 0.0, 0.01});
    tone(b, 0.002, 0.018, 79, 0.35, Wave::Triangle, {0.001, 0.02, 0.0, 0.015});
    return toSoundData(b, kCuePeak);
  }
  if (name == "rattle") {
    // A lock that holds: its shackle knocks four times in its staple, bright and metallic, over
    // a dull body, so that it is heard as something held shut rather than as a dial turning.
    Buffer b(0.4);
    for (int i = 0; i < 4; ++i) {
      const double at = 0.07 * i;
      const double level = 1.0 - 0.15 * i;
      noise(b, at, 0.012, 0.7 * level, {0.0005, 0.012, 0.0, 0.01}, 1.0, std::uint32_t(13 + i));
      tone(b, at, 0.04, 93 + (i % 2) * 3, 0.3 * level, Wave::Square, {0.001, 0.035, 0.0, 0.03});
    }
    tone(b, 0, 0.3, double(theme.root - 12), 0.25, Wave::Triangle, {0.002, 0.25, 0.0, 0.08});
    lowPass(b, 7000);
    return toSoundData(b, kCuePeak);
  }
  if (name == "collect") {
    // A reward: a bright chime running up two octaves above the root.
    Buffer b(1.1);
    const int run[4] = {0, 2, 4, 7};
    for (int i = 0; i < 4; ++i)
      voice(b, 0.07 * i, 0.1, deg(run[i] + 14), 0.5 + 0.1 * i, Timbre::Bell,
            {0.002, 0.3, 0.25, 0.5});
    return toSoundData(b, kCuePeak);
  }
  return {};
}

SoundLibrary gameSounds(const Theme& theme) {
  // A library depends on its theme alone, so each theme's is made once in a run and shared: a
  // game chosen again loads without synthesising anything. The tune takes most of the work and
  // is not wanted before the play starts, so it is made on a worker thread while the title shows.
  using Key = std::tuple<int, std::vector<int>, double, int>;
  static std::mutex lock;
  static std::map<Key, SoundLibrary> made;
  // A tune still being made when the program ends would run on while the program's statics are
  // torn down around it: the end of the program waits for every tune first.
  static const bool waitsAtExit = [] {
    return std::atexit([] {
      std::lock_guard<std::mutex> hold(lock);
      for (auto& [key, lib] : made) lib.find("bgsnd");
    }) == 0;
  }();
  (void)waitsAtExit;
  const Key key{theme.root, theme.scale, theme.tempo, int(theme.timbre)};
  std::lock_guard<std::mutex> hold(lock);
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  SoundLibrary lib;
  for (const char* name : {"button", "catch", "drop", "dropfail", "nothing", "click", "rattle", "collect"})
    lib.add(name, cue(name, theme));
  lib.addLater("bgsnd", [theme] { return loopData(backgroundMusic(theme), 1, kMusicPeak); });
  return made.emplace(key, std::move(lib)).first->second;
}

SoundLibrary makeGameSounds(const Theme& theme) {
  SoundLibrary lib;
  for (const char* name : {"button", "catch", "drop", "dropfail", "nothing", "click", "rattle", "collect"})
    lib.add(name, cue(name, theme));
  lib.add("bgsnd", loopData(backgroundMusic(theme), 1, kMusicPeak));
  return lib;
}

}  // namespace lw::synth
