#pragma once

// Where the app finds its art, fonts and game modules. Always relative to the folder of the
// running program, never to the current directory or to anything in the environment:
//   a build tree keeps them beside the programs:  bin/assets/, bin/modules/
//   an installed copy keeps them under its prefix: bin/../share/latchwork/, bin/../lib/latchwork/modules/
// so the build tree, any install prefix and an installed tree that was moved all work.

#include <string>

namespace lw::frontend {

struct DataDirs {
  std::string assets;   // art, and its fonts/ folder; ends with a slash
  std::string modules;  // the GameN.so files; no trailing slash
  bool installed = false;
  // Whether the art folder exists at all (a program copied away from its data has none).
  bool present = false;
};

// The data of the program in programDir (absolute, with or without a trailing slash). A folder
// that holds a modules/ or an assets/ folder is a build tree (a build with its modules linked in
// has only the art); anything else is read as an installed bin/.
DataDirs dataDirsFor(const std::string& programDir);

// The data of the running program; empty paths when the program cannot tell where it is.
const DataDirs& dataDirs();

}  // namespace lw::frontend
