#pragma once

// A small synthesiser: every cue and tune of the app is made in code when a module loads, so the
// repository holds no audio files. Primitives mix into a float buffer (tones, voices of a timbre,
// chords, noise, a one-pole filter); a sequencer lays notes on a beat grid and renders a seamless
// loop; gameSounds builds a game's whole library from a theme. Everything is mono at kSampleRate.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace lw::synth {

inline constexpr int kSampleRate = 22050;

// The frequency in Hz of a MIDI note number (69 is A4, 440 Hz; fractions are allowed).
double noteFrequency(double midiNote);

enum class Wave { Sine, Triangle, Square, Saw };

// The colour of a voice: a set of partials with their own decay.
//   Soft   a round, slightly hollow tone for pads and bass
//   Bell   inharmonic partials that ring and fade (chimes, music boxes)
//   Pluck  a string-like tone whose brightness dies away quickly
//   Reed   odd harmonics, a woody, slightly nasal tone
enum class Timbre { Soft, Bell, Pluck, Reed };

// Attack-decay-sustain-release, in seconds; sustain is a level in [0, 1].
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  // The level t seconds after the start of a note held for `length` seconds.
  double level(double t, double length) const;
};

// A mono buffer of float samples at kSampleRate that the primitives mix into. A wrapping buffer
// is a loop: whatever is mixed past its end continues at its start.
class Buffer {
 public:
  explicit Buffer(double seconds, bool wraps = false);
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return double(samples_.size()) / kSampleRate; }
  bool wraps() const { return wraps_; }
  const std::vector<float>& samples() const { return samples_; }
  std::vector<float>& samples() { return samples_; }
  // Adds v at index i; past the end it wraps (loop) or is dropped.
  void add(std::size_t i, float v) {
    if (i < samples_.size()) {
      samples_[i] += v;
    } else if (wraps_ && !samples_.empty()) {
      samples_[i % samples_.size()] += v;
    }
  }

 private:
  std::vector<float> samples_;
  bool wraps_;
};

// One plain wave at a pitch, shaped by an envelope, starting `start` seconds into the buffer.
void tone(Buffer& out, double start, double length, double midiNote, double amplitude, Wave wave,
          const Envelope& env);
// One note of a timbre.
void voice(Buffer& out, double start, double length, double midiNote, double amplitude,
           Timbre timbre, const Envelope& env);
// Several notes of a timbre struck together; the amplitude is shared among them.
void chord(Buffer& out, double start, double length, const std::vector<double>& midiNotes,
           double amplitude, Timbre timbre, const Envelope& env);
// A burst of noise; brightness in [0, 1] goes from a dull thump to a bright hiss.
void noise(Buffer& out, double start, double length, double amplitude, const Envelope& env,
           double brightness, std::uint32_t seed = 1);
// A one-pole low-pass filter over the whole buffer, in place (wrapping buffers stay seamless).
void lowPass(Buffer& b, double cutoffHz);
// 16-bit sound data, scaled so that its loudest sample reaches `peak` of full scale. A
// non-wrapping buffer gets a short fade at its end so it stops without a click.
SoundData toSoundData(const Buffer& b, double peak = 0.8);

// Sound data of a loop for a player that starts every repetition `startMs` into the sound (the
// games start their music 1 ms in): that much of the loop's end comes first, so the loop runs on
// over each seam exactly as it wraps, with no jump. Scaled as toSoundData.
SoundData loopData(const Buffer& loop, double startMs, double peak);

// The levels of the library: the music stays well under the cues, and the loudest cue on the
// music's loudest moment still stays under full scale.
inline constexpr double kMusicPeak = 0.3;
inline constexpr double kCuePeak = 0.62;

// Scales as semitone steps from the root within one octave.
inline const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
inline const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
inline const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
inline const std::vector<int> kPentatonic = {0, 2, 4, 7, 9};

// What makes one game sound like itself.
struct Theme {
  int root = 60;  // MIDI note of the tonic (60 is middle C)
  std::vector<int> scale = kMajor;
  double tempo = 84;             // beats per minute of the background music
  Timbre timbre = Timbre::Bell;  // the voice of the melody and the cues
};

// The MIDI note of a scale degree: 0 is the root; degrees past the scale's length continue in
// the next octave, negative ones in the octave below. An empty scale counts as chromatic.
double degreeNote(const Theme& theme, int degree);

// Notes on a beat grid, rendered as a seamless loop of a whole number of beats: a note's tail
// that runs past the end sounds at the start of the loop.
class Sequencer {
 public:
  Sequencer(double tempo, int beats);
  double beatSeconds() const { return 60.0 / tempo_; }
  double seconds() const { return beats_ * beatSeconds(); }
  void add(double beat, double lengthBeats, double midiNote, double amplitude, Timbre timbre,
           const Envelope& env);
  void addChord(double beat, double lengthBeats, const std::vector<double>& midiNotes,
                double amplitude, Timbre timbre, const Envelope& env);
  Buffer render() const;

 private:
  struct Step {
    double beat;
    double lengthBeats;
    std::vector<double> notes;
    double amplitude;
    Timbre timbre;
    Envelope env;
  };
  double tempo_;
  int beats_;
  std::vector<Step> steps_;
};

// The calm looping tune of a theme, 8 to 20 seconds long.
Buffer backgroundMusic(const Theme& theme);
// One cue of a theme by name ("button", "catch", "drop", "dropfail", "nothing", "click",
// "rattle", "collect").
// An unknown name gives empty sound data.
SoundData cue(std::string_view name, const Theme& theme);
// The cues above and the background music "bgsnd": made once per theme in a run and shared,
// the music on a worker thread (its first lookup waits for it).
SoundLibrary gameSounds(const Theme& theme);
// The same library made afresh, every sound at once on the calling thread.
SoundLibrary makeGameSounds(const Theme& theme);

}  // namespace lw::synth
