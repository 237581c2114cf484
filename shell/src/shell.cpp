/*
 * Creates the root behind the plain Clip type callers see.
 */
#include "shell/shell.h"

#include "shell/app_root.h"

namespace shell {

std::shared_ptr<lw::Clip> createRoot() {
  return std::make_shared<AppRoot>();
}

}  // namespace shell
