/*
 * Passes the app's idle, orientation and open-a-page requests on to SDL. The lifecycle setters
 * call their base class first, then SDL. A page request reaches the launcher only if isWebUrl
 * accepts the URL; otherwise it is logged and dropped.
 */
#include "frontend/sdl_services.h"

#include <SDL2/SDL.h>

#include <cctype>

namespace lw::frontend {

void SdlLifecycle::setIdleMode(IdleMode m) {
  Lifecycle::setIdleMode(m);
  if (m == IdleMode::KeepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

const char* orientationsFor(AspectRatio a) {
  switch (a) {
    case AspectRatio::Landscape:
      return "LandscapeLeft LandscapeRight";
    case AspectRatio::Portrait:
      return "Portrait PortraitUpsideDown";
    case AspectRatio::Any:
      break;
  }
  return "";
}

void SdlLifecycle::setAspectRatio(AspectRatio a) {
  Lifecycle::setAspectRatio(a);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, orientationsFor(a));
}

bool isWebUrl(std::string_view url) {
  auto startsWith = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  std::size_t rest;
  if (startsWith("https://"))
    rest = 8;
  else if (startsWith("http://"))
    rest = 7;
  else
    return false;
  if (url.size() > 4096) return false;
  for (char c : url) {
    // Unsigned, so the bytes of UTF-8 text count as 0x80 and up and pass the control-character
    // test.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' ||
        c == '`')
      return false;
  }
  // A host must follow, not a path, a query or credentials.
  std::size_t hostEnd = url.find_first_of("/?#", rest);
  std::string_view host =
      url.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
  return !host.empty() && host.find('@') == std::string_view::npos;
}

// An empty launcher is replaced by SDL_OpenURL, so open() can call launch_ without checking it.
SdlUrlOpener::SdlUrlOpener(Launcher launch)
    : launch_(launch ? std::move(launch) : Launcher([](const char* u) { return SDL_OpenURL(u); })) {
}

namespace {
// A URL as it may appear in the log: short, and with nothing that could start a new line.
std::string printable(const std::string& url) {
  std::string out = url.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}
}  // namespace

void SdlUrlOpener::open(const std::string& url, const std::string& target) {
  // The base class is told of every request, including those refused below.
  UrlOpener::open(url, target);
  if (!isWebUrl(url)) {
    lw::debugLog("url: refused to open a page that is not a web address: " + printable(url));
    return;
  }
  if (launch_(url.c_str()) != 0)
    lw::debugLog(std::string("url: cannot open ") + printable(url) + ": " + SDL_GetError());
}

}  // namespace lw::frontend
