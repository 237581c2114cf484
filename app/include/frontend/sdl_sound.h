#pragma once

// Sound through SDL_mixer, which the desktop app loads only when its sound starts. Each play converts the sound from its start offset into the
// device's format as a chunk of its own, on a mixer channel of its own; the chunk is freed when
// its channel is reused, stopped, or the backend closes.

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"

namespace lw::frontend {

class MixerSoundBackend : public SoundBackend {
 public:
  // Opens the audio device; check isOpen() afterwards.
  MixerSoundBackend();
  ~MixerSoundBackend() override;
  bool isOpen() const { return open_; }
  const std::string& error() const { return error_; }

  void play(ChannelId id, const SoundData& data, double offsetMs, int repeats) override;
  void stop(ChannelId id) override;
  void stopAll() override;

  // How many mixer channels are sounding now.
  int sounding() const;
  // Whether the audio device went away after it opened (unplugged, its server gone).
  bool deviceLost() const;

 private:
  struct Voice {
    ChannelId id = 0;
    Mix_Chunk* chunk = nullptr;
  };
  void release(int channel);
  Mix_Chunk* convert(const SoundData& data, double offsetMs);

  bool open_ = false;
  bool initedAudio_ = false;
  std::string error_;
  SDL_AudioDeviceID device_ = 0;
  int frequency_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::vector<Voice> voices_;  // by mixer channel
};

// The app's sound: SDL_mixer when an audio device opens, otherwise silence, said once in the
// log.
std::unique_ptr<SoundBackend> makeSoundBackend();
// The same from a mixer opened elsewhere (on another thread): the mixer itself when it opened,
// otherwise silence, said once in the log.
std::unique_ptr<SoundBackend> soundBackendFrom(std::unique_ptr<MixerSoundBackend> mixer);

// Opens the mixer on a thread of its own, so that neither loading it nor opening the audio device
// holds up a frame.
class MixerOpener {
 public:
  MixerOpener() = default;
  MixerOpener(const MixerOpener&) = delete;
  MixerOpener& operator=(const MixerOpener&) = delete;
  // Waits for the thread, if it is still opening.
  ~MixerOpener();
  // Starts opening (once).
  void start();
  // The backend once it has opened (the mixer, or silence when it could not open), given once;
  // null before that, unless wait asks to wait for it.
  std::unique_ptr<SoundBackend> take(bool wait = false);

 private:
  std::unique_ptr<MixerSoundBackend> mixer_;
  bool started_ = false, taken_ = false;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Stands in for the sound backend while the audio device is still opening: what is played in
// the meantime starts when the real backend arrives, unless it was stopped before.
class LateSoundBackend : public SoundBackend {
 public:
  void play(ChannelId id, const SoundData& data, double offsetMs, int repeats) override;
  void stop(ChannelId id) override;
  void stopAll() override;
  void attach(std::unique_ptr<SoundBackend> real);
  // An audio device went away: if it was the mixer's, play on silently, said once in the log.
  void checkDevice();

 private:
  struct Pending {
    ChannelId id;
    const SoundData* data;  // held by its library, which outlives the wait
    double offsetMs;
    int repeats;
  };
  std::unique_ptr<SoundBackend> real_;
  std::vector<Pending> pending_;
};

}  // namespace lw::frontend
