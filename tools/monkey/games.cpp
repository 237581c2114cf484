// What the tools know of each game: its slot (from the catalog) and the items that a rule takes
// out of the bar without a Hitted flag. Every game adds itself here; the order of play comes from
// the module.
#include <string_view>
#include <sys/stat.h>

#include "harness/harness.h"
#include "playthrough.h"
#include "shell/game_catalog.h"

namespace lw::monkey {

#ifdef LATCHWORK_MONKEY_DUNWHISTLE
GameProfile dunwhistleProfile();
#endif

namespace {

std::vector<GameProfile> makeGames() {
  std::vector<GameProfile> out;
  const std::string bin = lw::test::Harness::binDir();

  // The engine's fixture game: two rooms' worth of close-ups and no end.
  GameProfile fixture;
  fixture.name = "fixture";
  fixture.slot = 1;
  fixture.moduleDir = bin + "/engine-test-modules";
  fixture.finishes = false;
  out.push_back(std::move(fixture));

  // Kelpmoor.
  GameProfile kelp;
  kelp.name = "kelpmoor";
  kelp.slot = shell::gameNamed(kelp.name)->slot;
  kelp.removals = {
      {"paper1", "coloropen2"},  // the strongbox takes the paper as it opens
  };
  out.push_back(std::move(kelp));

#ifdef LATCHWORK_MONKEY_DUNWHISTLE
  out.push_back(dunwhistleProfile());
#endif

  // Pogwarren.
  GameProfile pog;
  pog.name = "pogwarren";
  pog.slot = shell::gameNamed(pog.name)->slot;
  pog.removals = {
      {"paper1", "coloropen2"},  // the chest takes the paper back as it opens
      {"stick1", "stick2Taken"},  // the bundle is spent once its twig was taken
      {"stick2", "stick3Taken"},  // the waxed twig is spent once the crank was taken
  };
  out.push_back(std::move(pog));

  // The shell's probe module: no engine, so only the shell's and the unload checks apply.
  GameProfile probe;
  probe.name = "shell-probe";
  probe.slot = 1;
  probe.moduleDir = bin + "/shell-test-modules";
  probe.finishes = false;
  out.push_back(std::move(probe));

  return out;
}

}  // namespace

const std::vector<GameProfile>& games() {
  static const std::vector<GameProfile> all = makeGames();
  return all;
}

std::string moduleFileOf(const GameProfile& g) {
  const std::string dir = g.moduleDir.empty() ? lw::test::Harness::moduleDir() : g.moduleDir;
  return dir + "/Game" + std::to_string(g.slot) + ".so";
}

bool built(const GameProfile& g) {
  struct stat st{};
  return ::stat(moduleFileOf(g).c_str(), &st) == 0;
}

const GameProfile* gameNamed(std::string_view name) {
  for (const auto& g : games())
    if (g.name == name) return &g;
  return nullptr;
}

}  // namespace lw::monkey
