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

// The mixer's functions the backend calls. On the desktop the mixer is opened when the sound
// starts rather than when the program loads: its codecs and synthesiser bring in a few dozen
// libraries (and their sound servers) that the first frame has no use for. Without it the app
// plays silently. The page has it linked in.
struct MixerApi {
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  std::string error;  // why the mixer is missing, when it is
};

#ifdef LATCHWORK_MIXER_LIBRARY
template <typename F>
bool loadInto(void* lib, const char* name, F& f, std::string& error) {
  f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  if (!f && error.empty()) error = SDL_GetError();
  return f != nullptr;
}

MixerApi loadMixer() {
  MixerApi api;
  // Kept loaded while the program runs: backends may be opened and closed more than once.
  void* lib = SDL_LoadObject(LATCHWORK_MIXER_LIBRARY);
  if (!lib) {
    api.error = SDL_GetError();
    return api;
  }
  bool ok = true;
  ok = loadInto(lib, "Mix_OpenAudio", api.openAudio, api.error) && ok;
  ok = loadInto(lib, "Mix_QuerySpec", api.querySpec, api.error) && ok;
  ok = loadInto(lib, "Mix_AllocateChannels", api.allocateChannels, api.error) && ok;
  ok = loadInto(lib, "Mix_CloseAudio", api.closeAudio, api.error) && ok;
  ok = loadInto(lib, "Mix_HaltChannel", api.haltChannel, api.error) && ok;
  ok = loadInto(lib, "Mix_FreeChunk", api.freeChunk, api.error) && ok;
  ok = loadInto(lib, "Mix_PlayChannel", api.playChannel, api.error) && ok;
  ok = loadInto(lib, "Mix_Playing", api.playing, api.error) && ok;
  if (!ok) api.openAudio = nullptr;  // a mixer without all of these is not used at all
  return api;
}
#else
MixerApi loadMixer() {
  MixerApi api;
  api.openAudio = &Mix_OpenAudio;
  api.querySpec = &Mix_QuerySpec;
  api.allocateChannels = &Mix_AllocateChannels;
  api.closeAudio = &Mix_CloseAudio;
  api.haltChannel = &Mix_HaltChannel;
  api.freeChunk = &Mix_FreeChunk;
  api.playChannel = &Mix_PlayChannel;
  api.playing = &Mix_Playing;
  return api;
}
#endif

// Loaded once, by whichever thread first opens a backend.
const MixerApi& mixer() {
  static const MixerApi api = loadMixer();
  return api;
}
}  // namespace

MixerSoundBackend::MixerSoundBackend() {
  const MixerApi& mix = mixer();
  if (!mix.openAudio) {
    error_ = "no sound mixer: " + mix.error;
    return;
  }
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    initedAudio_ = true;
  }
  // Our sounds are made at 22050 Hz mono; a device at that rate spares most conversion work.
  if (mix.openAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    error_ = Mix_GetError();
    return;
  }
  int n = 0;
  if (!mix.querySpec(&frequency_, &format_, &channels_) ||
      (n = mix.allocateChannels(kChannels)) <= 0) {
    error_ = Mix_GetError();
    mix.closeAudio();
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
    mixer().haltChannel(-1);
    for (std::size_t c = 0; c < voices_.size(); ++c) release(int(c));
    mixer().closeAudio();
  }
  if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundBackend::release(int channel) {
  if (channel < 0 || std::size_t(channel) >= voices_.size()) return;
  Voice& v = voices_[std::size_t(channel)];
  if (v.chunk) mixer().freeChunk(v.chunk);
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
  int channel = mixer().playChannel(-1, chunk, loops);
  if (channel < 0 && int(voices_.size()) < kMaxChannels) {
    int n = mixer().allocateChannels(std::min(kMaxChannels, int(voices_.size()) * 2));
    voices_.resize(std::size_t(std::max(n, 0)));
    channel = mixer().playChannel(-1, chunk, loops);
  }
  if (channel < 0 || std::size_t(channel) >= voices_.size()) {
    mixer().freeChunk(chunk);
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
    mixer().haltChannel(int(c));
    release(int(c));
  }
}

void MixerSoundBackend::stopAll() {
  if (!open_) return;
  mixer().haltChannel(-1);
  for (std::size_t c = 0; c < voices_.size(); ++c) release(int(c));
}

int MixerSoundBackend::sounding() const {
  return open_ ? mixer().playing(-1) : 0;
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

MixerOpener::~MixerOpener() {
  if (thread_.joinable()) thread_.join();
}

void MixerOpener::start() {
  if (started_) return;
  started_ = true;
#ifdef __EMSCRIPTEN__
  mixer_ = std::make_unique<MixerSoundBackend>();  // the page has no threads
  done_.store(true, std::memory_order_release);
#else
  thread_ = std::thread([this] {
    mixer_ = std::make_unique<MixerSoundBackend>();
    SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that set an error
    done_.store(true, std::memory_order_release);
  });
#endif
}

std::unique_ptr<SoundBackend> MixerOpener::take(bool wait) {
  if (!started_ || taken_ || (!wait && !done_.load(std::memory_order_acquire))) return nullptr;
  if (thread_.joinable()) thread_.join();
  taken_ = true;
  return soundBackendFrom(std::move(mixer_));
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
