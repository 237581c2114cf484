#include "frontend/sdl_sound.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/services.h"

namespace lw::frontend {

namespace {
constexpr int kChannels = 16;
constexpr int kMaxChannels = 64;
}  // namespace

MixerSoundBackend::MixerSoundBackend() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    initedAudio_ = true;
  }
  // Our sounds are made at 22050 Hz mono; a device at that rate spares most conversion work.
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    error_ = Mix_GetError();
    return;
  }
  int n = 0;
  if (!Mix_QuerySpec(&frequency_, &format_, &channels_) ||
      (n = Mix_AllocateChannels(kChannels)) <= 0) {
    error_ = Mix_GetError();
    Mix_CloseAudio();
    return;
  }
  voices_.resize(std::size_t(n));
  // The mixer does not say which device it opened; it is the one output device that plays now
  // (the app opens no other).
  for (SDL_AudioDeviceID id = 1; id <= 16 && !device_; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
  open_ = true;
}

bool MixerSoundBackend::deviceLost() const {
  return open_ && device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

MixerSoundBackend::~MixerSoundBackend() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (std::size_t c = 0; c < voices_.size(); ++c) release(int(c));
    Mix_CloseAudio();
  }
  if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundBackend::release(int channel) {
  if (channel < 0 || std::size_t(channel) >= voices_.size()) return;
  Voice& v = voices_[std::size_t(channel)];
  if (v.chunk) Mix_FreeChunk(v.chunk);
  v = Voice{};
}

Mix_Chunk* MixerSoundBackend::convert(const SoundData& data, double offsetMs) {
  if (data.sampleRate <= 0 || data.samples.empty() || !std::isfinite(offsetMs)) return nullptr;
  double skip = std::max(0.0, offsetMs) * data.sampleRate / 1000.0;
  if (skip >= double(data.samples.size())) return nullptr;
  std::size_t first = std::size_t(skip);
  std::size_t count = data.samples.size() - first;
  if (count > std::size_t(INT32_MAX / 16)) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, data.sampleRate, format_, Uint8(channels_),
                        frequency_) < 0)
    return nullptr;
  cvt.len = int(count * sizeof(std::int16_t));
  auto* buf = static_cast<Uint8*>(
      SDL_malloc(std::size_t(cvt.len) * std::size_t(std::max(1, cvt.len_mult))));
  if (!buf) return nullptr;
  std::memcpy(buf, data.samples.data() + first, std::size_t(cvt.len));
  cvt.buf = buf;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(buf);
    return nullptr;
  }
  Mix_Chunk* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(buf);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  chunk->abuf = buf;
  chunk->alen = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

void MixerSoundBackend::play(ChannelId id, const SoundData& data, double offsetMs, int repeats) {
  if (!open_) return;
  Mix_Chunk* chunk = convert(data, offsetMs);
  if (!chunk) return;
  int loops = std::max(1, repeats) - 1;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0 && int(voices_.size()) < kMaxChannels) {
    int n = Mix_AllocateChannels(std::min(kMaxChannels, int(voices_.size()) * 2));
    voices_.resize(std::size_t(std::max(n, 0)));
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  if (channel < 0 || std::size_t(channel) >= voices_.size()) {
    Mix_FreeChunk(chunk);
    return;
  }
  // The channel was free, so whatever it played before has finished.
  release(channel);
  voices_[std::size_t(channel)] = Voice{id, chunk};
}

void MixerSoundBackend::stop(ChannelId id) {
  if (!open_ || id == 0) return;
  for (std::size_t c = 0; c < voices_.size(); ++c) {
    if (voices_[c].id != id) continue;
    Mix_HaltChannel(int(c));
    release(int(c));
  }
}

void MixerSoundBackend::stopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (std::size_t c = 0; c < voices_.size(); ++c) release(int(c));
}

int MixerSoundBackend::sounding() const {
  return open_ ? Mix_Playing(-1) : 0;
}

std::unique_ptr<SoundBackend> soundBackendFrom(std::unique_ptr<MixerSoundBackend> mixer) {
  if (mixer && mixer->isOpen()) return mixer;
  lw::debugLog("sound: no audio device (" + (mixer ? mixer->error() : std::string("none")) +
               "); playing silently");
  return std::make_unique<SilentSoundBackend>();
}

std::unique_ptr<SoundBackend> makeSoundBackend() {
  return soundBackendFrom(std::make_unique<MixerSoundBackend>());
}

void LateSoundBackend::play(ChannelId id, const SoundData& data, double offsetMs, int repeats) {
  if (real_)
    real_->play(id, data, offsetMs, repeats);
  else
    pending_.push_back({id, &data, offsetMs, repeats});
}

void LateSoundBackend::stop(ChannelId id) {
  if (real_) {
    real_->stop(id);
    return;
  }
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void LateSoundBackend::stopAll() {
  if (real_)
    real_->stopAll();
  else
    pending_.clear();
}

void LateSoundBackend::checkDevice() {
  auto* mixer = dynamic_cast<MixerSoundBackend*>(real_.get());
  if (!mixer || !mixer->deviceLost()) return;
  lw::debugLog("sound: the audio device was lost; playing silently");
  real_ = std::make_unique<SilentSoundBackend>();
}

void LateSoundBackend::attach(std::unique_ptr<SoundBackend> real) {
  real_ = std::move(real);
  if (!real_) real_ = std::make_unique<SilentSoundBackend>();
  checkDevice();  // it may have gone while the first frame was made
  for (const Pending& p : std::exchange(pending_, {}))
    real_->play(p.id, *p.data, p.offsetMs, p.repeats);
}

}  // namespace lw::frontend
