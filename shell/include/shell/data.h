#pragma once

#include <cstdint>

namespace shell {

// The shell's static state. Never instantiated.
struct Data {
  Data() = delete;

  // Seconds counted by the shell's one-second timer while the app is not held. Nothing in the
  // app resets it.
  static std::int32_t timeCount;

  // For tests only, which run many roots in one process: starts the count again from 0.
  static void resetForTest() { timeCount = 0; }
};

}  // namespace shell
