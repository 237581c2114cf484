#pragma once

// Shared by the robustness tests: which games are built, and a few steps through the shell.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app.h"
#include "checker.h"
#include "harness/harness.h"
#include "monkey.h"
#include "playthrough.h"

namespace lw::monkey::test {

// The names of the games, for parameterised tests (the test games of other areas, which have no
// end, serve the tests of the checks and of bad input).
inline std::vector<std::string> gameNames() {
  std::vector<std::string> out;
  for (const auto& g : games())
    if (g.finishes) out.push_back(g.name);
  return out;
}

inline std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n;
  for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

#define LW_REQUIRE_BUILT(profile)                                                    \
  do {                                                                               \
    if (!::lw::monkey::built(profile))                                         \
      GTEST_SKIP() << "module not built: " << ::lw::monkey::moduleFileOf(profile); \
  } while (0)

}  // namespace lw::monkey::test
