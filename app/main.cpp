// Latchwork: takes no command line, reads no configuration, and stores nothing; every setting
// is fixed when it is built.
#include "frontend/app.h"

int main() {
  return lw::frontend::runApp();
}
