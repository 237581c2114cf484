// The app as it starts, ending right after its first presented frame.
#include "first_frame_clock.h"
#include "frontend/app.h"

int main(int, char**) {
  lw::frontend::AppOptions o;
  o.exitAfterFirstFrame = true;
  o.onFirstFrame = printPresentTime;
  return lw::frontend::runApp(o);
}
