#pragma once

// The app's sound as it leaves the mixer: the real SDL_mixer backend on SDL's disk audio driver,
// which writes every mixed buffer into a pipe that this reader drains one buffer at a time. The
// pipe holds one page, so the mixer can run only a few buffers ahead of the reader; the runtime's
// clock moves one buffer's time per buffer read. Everything the test does to the app (a step of
// the clock, a press) is a step of its own, taken while the mixer is locked out, and each buffer
// is taken from the mixer's output as it is mixed and stamped with the last step before it: a test
// knows exactly which plays and stops a buffer was mixed after.

#include <SDL2/SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "platform/sound.h"

namespace lw::frontend::test {

class MixedOutput {
 public:
  // Makes the pipe and points SDL's disk driver at it; the device opens with make().
  MixedOutput();
  ~MixedOutput();
  MixedOutput(const MixedOutput&) = delete;
  MixedOutput& operator=(const MixedOutput&) = delete;

  // Opens the mixer on the disk driver (a runtime's sound backend); null if it would not open,
  // with the reason in error().
  std::unique_ptr<SoundBackend> make();
  const std::string& error() const { return error_; }

  // Runs the runtime for about `ms`, one mixed buffer at a time.
  void run(Runtime& rt, double ms);
  // Does something to the app as one step.
  void act(Runtime& rt, const std::function<void()>& fn);
  // The number of the next step.
  std::size_t nextStep() const { return soundsAfter_.size(); }
  // The step in which the app's sound record number i was made.
  std::size_t stepOfRecord(std::size_t i) const;
  // Ends the recording and lets the mixer write freely until the device closes (before the
  // runtime goes, and before reading what was recorded).
  void release();

  int rate() const { return rate_; }
  int framesPerBuffer() const { return frames_; }
  double bufferMs() const { return 1000.0 * frames_ / rate_; }

  struct Buffer {
    std::size_t after;               // the steps before the buffer was mixed
    std::vector<std::int16_t> left;  // the left channel (the sounds are mono: both are alike)
    bool channelsAgree;
  };
  const std::vector<Buffer>& buffers() const { return buffers_; }
  // The first buffer mixed after a step.
  std::size_t firstMixedAfter(std::size_t step) const;
  // All samples of the left channel, in order.
  std::vector<std::int16_t> samples() const;

 private:
  static void postMix(void* self, Uint8* stream, int len);
  void readOne();

  std::filesystem::path dir_, fifo_;
  int fd_ = -1;
  std::string error_;
  int rate_ = 0, channels_ = 0, frames_ = 0;
  std::size_t bytes_ = 0;
  std::thread drain_;

  std::mutex lock_;
  std::condition_variable mixed_;
  std::vector<Buffer> buffers_;  // written by the mixer's thread under lock_
  std::size_t steps_ = 0;        // steps taken, for the stamp, under lock_
  std::vector<std::size_t> soundsAfter_;  // the app's sound records at the end of each step
  SDL_AudioDeviceID device_ = 0;
  bool open_ = false;
};

}  // namespace lw::frontend::test
