#pragma once

// Prints the wall clock in nanoseconds when the first frame was presented; startup.sh takes the
// clock before it starts the program and subtracts.
#include <time.h>

#include <cstdio>

inline void printPresentTime() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
  std::fflush(stdout);
}
