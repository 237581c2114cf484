#pragma once

// The main of a Google Benchmark program that draws: the window's size from the command line,
// SDL around the run.

#include <benchmark/benchmark.h>

#include "bench_window.h"

namespace bench {

inline int runBenchmarks(int argc, char** argv) {
  takeSizeArgument(argc, argv);
  if (!initSdl()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  quitSdl();
  return 0;
}

}  // namespace bench
