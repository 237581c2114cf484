#pragma once

// Sound: each module (and the app) has a library of sounds by exported name. Playing starts at an
// offset into the sound and repeats it a number of times; stopping all sound stops every sound of
// the app. The Audio service keeps track of what plays; a backend makes it audible (SDL_mixer in
// the app) or only records it (tests).

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace lw {

struct SoundData {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;  // mono
  double durationMs() const {
    return sampleRate > 0 ? 1000.0 * double(samples.size()) / sampleRate : 0;
  }
};

// Sounds by name. A sound may be made later: its maker runs on a worker thread at once, and the
// first find of its name waits for it, so a module whose long tune is synthesised while its title
// shows finds every sound as if it had been made at load. Copies share the sounds.
class SoundLibrary {
 public:
  void add(std::string name, SoundData data);
  void addLater(std::string name, std::function<SoundData()> make);
  const SoundData* find(std::string_view name) const;
  bool contains(std::string_view name) const { return sounds_.count(name) != 0; }

 private:
  using Shared = std::shared_ptr<const SoundData>;
  std::map<std::string, std::shared_future<Shared>, std::less<>> sounds_;
};

using ChannelId = unsigned long long;

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void play(ChannelId id, const SoundData& data, double offsetMs, int repeats) = 0;
  virtual void stop(ChannelId id) = 0;
  virtual void stopAll() = 0;
};

// A backend that makes no sound (tests, machines without an audio device).
class SilentSoundBackend : public SoundBackend {
 public:
  void play(ChannelId, const SoundData&, double, int) override {}
  void stop(ChannelId) override {}
  void stopAll() override {}
};

struct SoundRecord {
  enum class Kind { Play, Stop, StopAll, Missing };
  Kind kind;
  double timeMs;
  ScopeId scope;
  std::string name;  // empty for StopAll
  double offsetMs = 0;
  int repeats = 0;
};

class Audio {
 public:
  Audio(Runtime& rt, std::unique_ptr<SoundBackend> backend);
  ~Audio();

  // The library of a scope (a module registers its own while it loads).
  void setLibrary(ScopeId scope, SoundLibrary lib);
  void removeLibrary(ScopeId scope);
  const SoundLibrary* library(ScopeId scope) const;

  // Plays a sound of the current scope's library. A name that the library does not hold logs one
  // line and plays nothing (returns 0).
  ChannelId play(std::string_view name, double offsetMs = 0, int repeats = 1);
  // Whether a sound of this name from the current scope's library is still playing.
  bool isPlaying(std::string_view name) const;
  // Whether this playback is still sounding (not stopped, not run out).
  bool isPlaying(ChannelId id) const;
  std::size_t playingCount() const;
  std::size_t playingCount(ScopeId scope) const;
  void stop(ChannelId id);
  // Stops every sound of the app.
  void stopAll();
  // Stops the sounds of one scope.
  void stopScope(ScopeId scope);

  // Every play, stop and missing name, in order, while recording is on (tests and tools turn it
  // on; the app does not, so a long session keeps no growing history).
  void setRecording(bool on) { recording_ = on; }
  const std::vector<SoundRecord>& records() const { return records_; }
  void clearRecords() { records_.clear(); }
  SoundBackend& backend() { return *backend_; }

 private:
  struct Channel {
    ScopeId scope;
    std::string name;
    double endMs;
  };
  void expire() const;
  void record(SoundRecord r);

  Runtime& rt_;
  std::unique_ptr<SoundBackend> backend_;
  std::map<ScopeId, SoundLibrary> libraries_;
  mutable std::map<ChannelId, Channel> channels_;
  ChannelId next_ = 1;
  std::vector<SoundRecord> records_;
  bool recording_ = false;
};

}  // namespace lw
