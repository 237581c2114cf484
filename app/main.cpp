// Latchwork: takes no command line, reads no configuration, and stores nothing; every setting
// is fixed when it is built.
#include "frontend/app.h"

#if LATCHWORK_LINKED_MODULES
namespace lw::frontend {
void linkGames();  // made by the build: the games linked into this program
}
#endif

int main() {
#if LATCHWORK_LINKED_MODULES
  lw::frontend::linkGames();
#endif
  return lw::frontend::runApp();
}
