#pragma once

// The platform services that SDL carries out in the app: the idle mode (the screen saver), the
// orientation hint, the scale mode (kept here, read by the frame loop), and opening web pages.

#include <functional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace lw::frontend {

class SdlLifecycle : public Lifecycle {
 public:
  void setIdleMode(IdleMode m) override;
  void setAspectRatio(AspectRatio a) override;
};

// The orientation hint's value for an aspect ratio, empty for any.
const char* orientationsFor(AspectRatio a);

// Whether a URL is an absolute http or https address with a host and nothing in it that a
// browser or a shell could take for something else (spaces, control characters, quotes).
bool isWebUrl(std::string_view url);

// Opens web pages with SDL_OpenURL, and only web pages: anything else is logged and refused.
// Every request is recorded, as the base does.
class SdlUrlOpener : public UrlOpener {
 public:
  using Launcher = std::function<int(const char*)>;
  explicit SdlUrlOpener(Launcher launch = {});
  void open(const std::string& url, const std::string& target) override;

 private:
  Launcher launch_;
};

}  // namespace lw::frontend
