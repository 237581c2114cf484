/*
 * Finds the assets and modules directories from where the program itself lies, either right beside
 * it or at the installed places relative to it. The answer is worked out on first use and kept for
 * the rest of the run.
 */
#include "frontend/data_dirs.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <system_error>

#include "frontend/app.h"

#ifndef LATCHWORK_DATA_FROM_BIN
#define LATCHWORK_DATA_FROM_BIN "../share/latchwork"
#endif
#ifndef LATCHWORK_MODULES_FROM_BIN
#define LATCHWORK_MODULES_FROM_BIN "../lib/latchwork/modules"
#endif

namespace lw::frontend {

namespace fs = std::filesystem;

namespace {

// With the error code, a path that cannot be examined counts as no directory instead of throwing.
bool isDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string withSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string withoutSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

DataDirs dataDirsFor(const std::string& programDir) {
  DataDirs d;
  // Only an absolute path is used; otherwise the result keeps its defaults.
  if (programDir.empty() || programDir.front() != '/') return d;
  fs::path bin(programDir);
  if (isDir(bin / "modules") || isDir(bin / "assets")) {
    d.assets = withSlash((bin / "assets").lexically_normal().string());
    d.modules = withoutSlash((bin / "modules").lexically_normal().string());
  } else {
    d.installed = true;
    // From /usr/bin the default leads to /usr/share/latchwork/, the ".." being resolved as text
    // without consulting the disk.
    d.assets = withSlash((bin / LATCHWORK_DATA_FROM_BIN).lexically_normal().string());
    d.modules = withoutSlash((bin / LATCHWORK_MODULES_FROM_BIN).lexically_normal().string());
  }
  // Only the assets are checked here, not the modules.
  d.present = isDir(d.assets);
  return d;
}

// SDL reads the program's own path (/proc/self/exe on Linux), so links to the program lead to
// the real one and its data.
std::string programDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? base : "";
  SDL_free(base);
  return dir.empty() ? dir : withSlash(dir);
}

const DataDirs& dataDirs() {
  static const DataDirs dirs = dataDirsFor(programDir());
  return dirs;
}

std::string assetDir() { return dataDirs().assets; }

}  // namespace lw::frontend
