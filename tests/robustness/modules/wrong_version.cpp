// A module built against another version of the module interface: its code is sound, but the
// loader must not trust it.
#include "platform/platform.h"

LATCHWORK_MODULE_EXPORT int latchwork_module_version() { return lw::kModuleApiVersion + 1; }
LATCHWORK_MODULE_EXPORT lw::Clip* latchwork_module_create() { return new lw::Clip("stranger", 1); }
