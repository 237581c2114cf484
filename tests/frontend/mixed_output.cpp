#include "mixed_output.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frontend/sdl_sound.h"

namespace lw::frontend::test {

namespace fs = std::filesystem;

MixedOutput::MixedOutput() {
  dir_ = fs::temp_directory_path() / ("latchwork-mix-" + std::to_string(getpid()));
  fs::create_directories(dir_);
  fifo_ = dir_ / "out.pcm";
  fs::remove(fifo_);
  if (mkfifo(fifo_.c_str(), 0600) != 0) {
    error_ = std::string("mkfifo: ") + std::strerror(errno);
    return;
  }
  // Opened without waiting for a writer; the driver's open then finds its reader at once.
  fd_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd_ < 0) {
    error_ = std::string("open: ") + std::strerror(errno);
    return;
  }
  // The smallest pipe the system gives: one page, which is one buffer of the mixer's.
  fcntl(fd_, F_SETPIPE_SZ, 4096);
  // Should the reader go first, the driver's write fails instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", fifo_.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
}

MixedOutput::~MixedOutput() {
  release();
  if (drain_.joinable()) drain_.join();
  if (fd_ >= 0) close(fd_);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::unique_ptr<SoundBackend> MixedOutput::make() {
  if (fd_ < 0) return nullptr;
  auto mixer = std::make_unique<MixerSoundBackend>();
  if (!mixer->isOpen()) {
    error_ = "the mixer did not open: " + mixer->error();
    return nullptr;
  }
  // Whatever goes wrong from here, the driver must be able to write until the mixer closes.
  auto fail = [&](std::string why) -> std::unique_ptr<SoundBackend> {
    error_ = std::move(why);
    open_ = true;
    release();
    return nullptr;
  };
  const char* driver = SDL_GetCurrentAudioDriver();
  Uint16 format = 0;
  if (!driver || std::strcmp(driver, "disk") != 0)
    return fail(std::string("audio driver is ") + (driver ? driver : "none") + ", not disk");
  if (!Mix_QuerySpec(&rate_, &format, &channels_) || format != AUDIO_S16SYS || channels_ < 1)
    return fail("the mixer's output is not 16-bit samples");
  // The mixer does not say which device it opened; it is the one device playing.
  for (SDL_AudioDeviceID id = 1; id < 64 && !device_; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
  if (!device_) return fail("no audio device is playing");
  Mix_SetPostMix(&MixedOutput::postMix, this);
  open_ = true;
  int flags = fcntl(fd_, F_GETFL);
  fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  // One buffer through the tap tells its size; the pipe must hold no more than one.
  // Buffers mixed before the tap was set may still be on their way through the driver, so the
  // pipe is read until a buffer mixed through the tap arrives.
  try {
    for (int i = 0;; ++i) {
      readOne();
      std::unique_lock<std::mutex> hold(lock_);
      if (mixed_.wait_for(hold, std::chrono::milliseconds(200), [&] { return !buffers_.empty(); }))
        break;
      if (i == 50) throw std::runtime_error("the mixer stopped mixing");
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  {
    std::lock_guard<std::mutex> hold(lock_);
    frames_ = int(buffers_.front().left.size());
    buffers_.clear();
  }
  bytes_ = std::size_t(frames_) * std::size_t(channels_) * 2;
  const int pipe = fcntl(fd_, F_GETPIPE_SZ);
  if (pipe < 0 || std::size_t(pipe) != bytes_)
    return fail("the pipe holds " + std::to_string(pipe) + " bytes, a buffer is " +
                std::to_string(bytes_));
  return mixer;
}

void MixedOutput::postMix(void* self, Uint8* stream, int len) {
  auto* me = static_cast<MixedOutput*>(self);
  const auto* s = reinterpret_cast<const std::int16_t*>(stream);
  const std::size_t frames = std::size_t(len) / 2 / std::size_t(me->channels_);
  Buffer b;
  b.left.resize(frames);
  b.channelsAgree = true;
  for (std::size_t i = 0; i < frames; ++i) {
    b.left[i] = s[i * std::size_t(me->channels_)];
    for (int c = 1; c < me->channels_; ++c)
      b.channelsAgree = b.channelsAgree && s[i * std::size_t(me->channels_) + std::size_t(c)] ==
                                               b.left[i];
  }
  {
    std::lock_guard<std::mutex> hold(me->lock_);
    b.after = me->steps_;
    me->buffers_.push_back(std::move(b));
  }
  me->mixed_.notify_all();
}

void MixedOutput::readOne() {
  std::vector<char> buf(bytes_ ? bytes_ : 65536);
  std::size_t got = 0;
  do {
    // The driver writes within microseconds of a read; a long silence means it has stopped.
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) throw std::runtime_error("the audio driver stopped writing");
    ssize_t n = read(fd_, buf.data() + got, buf.size() - got);
    if (n <= 0) throw std::runtime_error("the audio pipe closed");
    got += std::size_t(n);
  } while (bytes_ && got < bytes_);
}

void MixedOutput::act(Runtime& rt, const std::function<void()>& fn) {
  // With the device locked no buffer is mixed half before and half after the step.
  SDL_LockAudioDevice(device_);
  fn();
  soundsAfter_.push_back(rt.audio().records().size());
  {
    std::lock_guard<std::mutex> hold(lock_);
    steps_ = soundsAfter_.size();
  }
  SDL_UnlockAudioDevice(device_);
}

void MixedOutput::run(Runtime& rt, double ms) {
  const int steps = std::max(1, int(std::lround(ms / bufferMs())));
  for (int i = 0; i < steps; ++i) {
    act(rt, [&] { rt.advance(bufferMs()); });
    readOne();
  }
}

std::size_t MixedOutput::stepOfRecord(std::size_t i) const {
  auto it = std::upper_bound(soundsAfter_.begin(), soundsAfter_.end(), i);
  return std::size_t(it - soundsAfter_.begin());
}

void MixedOutput::release() {
  if (!open_) return;
  open_ = false;
  Mix_SetPostMix(nullptr, nullptr);
  const int fd = fd_;
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  drain_ = std::thread([fd] {
    char buf[4096];
    while (read(fd, buf, sizeof buf) > 0) {
    }
  });
}

std::size_t MixedOutput::firstMixedAfter(std::size_t step) const {
  for (std::size_t i = 0; i < buffers_.size(); ++i)
    if (buffers_[i].after > step) return i;
  return buffers_.size();
}

std::vector<std::int16_t> MixedOutput::samples() const {
  std::vector<std::int16_t> all;
  for (const Buffer& b : buffers_) all.insert(all.end(), b.left.begin(), b.left.end());
  return all;
}

}  // namespace lw::frontend::test
