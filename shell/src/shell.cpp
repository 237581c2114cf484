#include "shell/shell.h"

#include "shell/admob_push_example.h"

namespace shell {

std::shared_ptr<lw::Clip> createRoot() {
  return std::make_shared<AdMobPushExample>();
}

}  // namespace shell
