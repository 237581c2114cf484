// A module built for another version of the module interface.
#include "platform/platform.h"

extern "C" __attribute__((visibility("default"))) int latchwork_module_version() {
  return lw::kModuleApiVersion + 1;
}
extern "C" __attribute__((visibility("default"))) lw::Clip* latchwork_module_create() {
  return new lw::Clip("never", 1);
}
