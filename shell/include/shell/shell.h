#pragma once

#include <memory>

#include "platform/clip.h"

namespace shell {

// Makes the app's root object. Call it with the runtime current (its constructor sets up the
// device and the ad service) and add the result to runtime.stage().content(), which shows the
// root's frame and starts the app.
std::shared_ptr<lw::Clip> createRoot();

}  // namespace shell
