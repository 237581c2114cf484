#include "shell/data.h"

namespace shell {

std::int32_t Data::timeCount = 0;

}  // namespace shell
