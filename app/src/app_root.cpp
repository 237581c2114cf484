/*
 * Picks the app's display root at build time.
 */
#include "frontend/app.h"

#if LATCHWORK_HAVE_SHELL
#include "shell/shell.h"
#endif

namespace lw::frontend {

std::shared_ptr<DisplayObject> makeAppRoot() {
#if LATCHWORK_HAVE_SHELL
  return shell::createRoot();
#else
  // An undefined LATCHWORK_HAVE_SHELL counts as 0 and lands here.
  return makeTestStage();
#endif
}

}  // namespace lw::frontend
