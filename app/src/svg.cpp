#include "frontend/svg.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lw::frontend {

namespace {

struct Attribute {
  std::string name;
  std::string value;
  std::size_t begin, end;  // the whole `name="value"` in the document
};

// The attributes of the tag that opens at `open` (at its '<') and closes at `close` (its '>').
std::vector<Attribute> attributesOf(std::string_view doc, std::size_t open, std::size_t close) {
  std::vector<Attribute> out;
  std::size_t i = open + 1;
  while (i < close && !std::isspace(static_cast<unsigned char>(doc[i]))) ++i;  // the tag name
  while (i < close) {
    while (i < close && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
    std::size_t nameBegin = i;
    while (i < close && doc[i] != '=' && doc[i] != '/' &&
           !std::isspace(static_cast<unsigned char>(doc[i])))
      ++i;
    std::size_t nameEnd = i;
    while (i < close && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
    if (i >= close || doc[i] != '=') {
      ++i;
      continue;
    }
    ++i;
    while (i < close && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
    if (i >= close) break;
    if (doc[i] != '"' && doc[i] != '\'') {
      // An unquoted value is no XML; step over it.
      while (i < close && !std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
      continue;
    }
    char quote = doc[i++];
    std::size_t valueBegin = i;
    while (i < close && doc[i] != quote) ++i;
    if (i >= close) break;
    out.push_back({std::string(doc.substr(nameBegin, nameEnd - nameBegin)),
                   std::string(doc.substr(valueBegin, i - valueBegin)), nameBegin, i + 1});
    ++i;
  }
  return out;
}

// The end of the tag that opens at `open`, skipping quoted values.
std::size_t tagEnd(std::string_view doc, std::size_t open) {
  char quote = 0;
  for (std::size_t i = open; i < doc.size(); ++i) {
    char c = doc[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

// The next tag named `name` at or after `from`.
std::size_t findTag(std::string_view doc, std::string_view name, std::size_t from) {
  while (true) {
    std::size_t at = doc.find(name, from);
    if (at == std::string_view::npos || at == 0) return std::string_view::npos;
    std::size_t after = at + name.size();
    if (doc[at - 1] == '<' && after < doc.size() &&
        (std::isspace(static_cast<unsigned char>(doc[after])) || doc[after] == '>' ||
         doc[after] == '/'))
      return at - 1;
    from = after;
  }
}

// Numbers in and out as std::from_chars and std::to_chars read and write them. The browser's C++
// library has them for integers only; there the C functions do it (the app never changes the C
// locale), taking only what from_chars would take.
struct NumberRead {
  const char* end;
  bool ok;
};
NumberRead readNumber(const char* first, const char* last, double& out) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' ||
                         *first == '.'))
    return {first, false};
  std::string text(first, last);
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, false};
  return {first + (end - text.c_str()), true};
#else
  auto [end, ec] = std::from_chars(first, last, out);
  return {end, ec == std::errc()};
#endif
}

// A plain number without a unit or percent sign.
std::optional<double> plainNumber(std::string_view v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double d = 0;
  auto [end, ok] = readNumber(v.data(), v.data() + v.size(), d);
  if (!ok || end != v.data() + v.size()) return std::nullopt;
  return d;
}

// A length of the root's width or height ("300", "300px"); other units are not sizes we can
// derive a viewBox from.
std::optional<double> pixelLength(std::string v) {
  if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
  return plainNumber(v);
}

std::string number(double d) {
  char buf[32];
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  int n = std::snprintf(buf, sizeof buf, "%.17g", d);
  return n > 0 && n < int(sizeof buf) ? std::string(buf, std::size_t(n)) : std::string("0");
#else
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
#endif
}

struct Edit {
  std::size_t begin, end;
  std::string text;
};

void fixGradients(std::string_view doc, std::vector<Edit>& edits) {
  for (std::string_view kind : {"linearGradient", "radialGradient"}) {
    for (std::size_t at = findTag(doc, kind, 0); at != std::string_view::npos;
         at = findTag(doc, kind, at + 1 + kind.size())) {
      std::size_t close = tagEnd(doc, at);
      if (close == std::string_view::npos) return;
      auto attrs = attributesOf(doc, at, close);
      bool userSpace = false;
      for (const auto& a : attrs)
        if (a.name == "gradientUnits" && a.value == "userSpaceOnUse") userSpace = true;
      if (userSpace) continue;
      for (const auto& a : attrs) {
        static const char* const coords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
        bool isCoord = false;
        for (const char* c : coords) isCoord = isCoord || a.name == c;
        if (!isCoord) continue;
        if (auto v = plainNumber(a.value))
          edits.push_back({a.begin, a.end, a.name + "=\"" + number(*v * 100) + "%\""});
      }
    }
  }
}

// The four numbers of a viewBox.
std::optional<std::array<double, 4>> viewBoxOf(const std::string& v) {
  std::array<double, 4> box{};
  std::size_t pos = 0;
  for (double& d : box) {
    while (pos < v.size() && (std::isspace(static_cast<unsigned char>(v[pos])) || v[pos] == ','))
      ++pos;
    auto [end, ok] = readNumber(v.data() + pos, v.data() + v.size(), d);
    if (!ok) return std::nullopt;
    pos = std::size_t(end - v.data());
  }
  if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
  return box;
}

// Rewrites the root; with a band, only rows [firstRow, endRow) of the height x width picture
// are drawn. Empty when a band was asked for and the document gives no box to cut it from.
std::string prepare(std::string_view doc, int width, int height, int firstRow, int endRow,
                    bool band) {
  std::size_t open = findTag(doc, "svg", 0);
  if (open == std::string_view::npos) return band ? std::string() : std::string(doc);
  std::size_t close = tagEnd(doc, open);
  if (close == std::string_view::npos) return band ? std::string() : std::string(doc);

  std::vector<Edit> edits;
  std::optional<double> authoredW, authoredH;
  std::optional<std::array<double, 4>> viewBox;
  for (const auto& a : attributesOf(doc, open, close)) {
    if (a.name == "width") authoredW = pixelLength(a.value);
    if (a.name == "height") authoredH = pixelLength(a.value);
    if (a.name == "viewBox") {
      viewBox = viewBoxOf(a.value);
      if (band) edits.push_back({a.begin, a.end, ""});
    }
    if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio")
      edits.push_back({a.begin, a.end, ""});
  }
  bool derived = false;
  if (!viewBox && authoredW && authoredH && *authoredW > 0 && *authoredH > 0) {
    viewBox = std::array<double, 4>{0, 0, *authoredW, *authoredH};
    derived = true;
  }
  int rows = band ? endRow - firstRow : height;
  std::string added = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(rows) +
                      "\" preserveAspectRatio=\"none\"";
  if (band) {
    if (!viewBox || height <= 0 || firstRow < 0 || endRow <= firstRow || endRow > height)
      return std::string();
    auto [vx, vy, vw, vh] = *viewBox;
    double top = vy + vh * firstRow / height, tall = vh * rows / height;
    added += " viewBox=\"" + number(vx) + " " + number(top) + " " + number(vw) + " " +
             number(tall) + "\"";
  } else if (derived) {
    added += " viewBox=\"0 0 " + number((*viewBox)[2]) + " " + number((*viewBox)[3]) + "\"";
  }
  std::size_t nameEnd = open + 4;
  edits.push_back({nameEnd, nameEnd, added});
  fixGradients(doc, edits);

  std::sort(edits.begin(), edits.end(),
            [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string out;
  out.reserve(doc.size() + 128);
  std::size_t pos = 0;
  for (const Edit& e : edits) {
    if (e.begin < pos) continue;  // overlapping edits cannot happen; never apply one twice
    out.append(doc.substr(pos, e.begin - pos));
    out += e.text;
    pos = e.end;
  }
  out.append(doc.substr(pos));
  return out;
}

SDL_Surface* load(const std::string& text, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  // The rasteriser gives RGBA bytes, so this always converts; it is done without looking at
  // raw->format, which SDL shares between the surfaces of every thread.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (argb && (argb->w != width || argb->h != height)) {
    SDL_FreeSurface(argb);
    return nullptr;
  }
  return argb;
}

// Our art nests its elements a few levels deep; the rasteriser keeps the styles of at most 127
// open elements.
constexpr int kMaxNesting = 64;

}  // namespace

std::optional<std::string> svgProblem(std::string_view doc) {
  if (doc.find_first_not_of(" \t\r\n") == std::string_view::npos) return "an empty file";
  if (findTag(doc, "svg", 0) == std::string_view::npos) return "not an SVG document";
  // One pass over the tags: comments, declarations and processing instructions are stepped
  // over, every other tag opens or closes an element, or both at once.
  int depth = 0;
  bool rootSeen = false;
  for (std::size_t at = doc.find('<'); at != std::string_view::npos; at = doc.find('<', at)) {
    std::string_view rest = doc.substr(at);
    auto skipTo = [&](std::string_view end) {
      std::size_t e = doc.find(end, at);
      if (e == std::string_view::npos) return false;
      at = e + end.size();
      return true;
    };
    if (rest.starts_with("<!--")) {
      if (!skipTo("-->")) return "cut short (in a comment)";
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      if (!skipTo("]]>")) return "cut short (in character data)";
      continue;
    }
    std::size_t close = tagEnd(doc, at);
    if (close == std::string_view::npos) return "cut short (in a tag)";
    const bool special = rest.size() > 1 && (rest[1] == '?' || rest[1] == '!');
    if (!special) {
      if (rest.size() > 1 && rest[1] == '/') {
        if (--depth < 0) return "not well formed (an element closed that was never opened)";
      } else if (doc[close - 1] != '/') {
        if (++depth > kMaxNesting)
          return "nested more than " + std::to_string(kMaxNesting) + " elements deep";
        rootSeen = true;
      } else {
        rootSeen = true;
      }
    }
    at = close + 1;
  }
  if (!rootSeen) return "not an SVG document";
  if (depth > 0) return "cut short (" + std::to_string(depth) + " elements left open)";
  return std::nullopt;
}

SDL_Surface* placeholderPicture(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  constexpr std::uint32_t kFill = 0xF0B4B4B4, kLine = 0xFF3C3C3C;
  const int line = std::max(1, std::min(width, height) / 24);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 std::size_t(y) * std::size_t(s->pitch));
    // The two diagonals, at the same thickness whatever the box's proportions.
    const double d1 = double(y) * width / height;
    for (int x = 0; x < width; ++x) {
      const bool edge = x < line || y < line || x >= width - line || y >= height - line;
      const double across = std::min(std::abs(x - d1), std::abs(double(width - 1 - x) - d1));
      row[x] = edge || across < line * 0.75 * std::max(1.0, double(width) / height) ? kLine : kFill;
    }
  }
  return s;
}

// The cores this process may run on (its affinity can be narrower than the machine).
int usableCores() {
#ifdef __EMSCRIPTEN__
  return 1;  // the page has no threads
#endif
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
  return int(std::thread::hardware_concurrency());
}

bool svgAuthoredSize(std::string_view svg, double& width, double& height) {
  std::size_t open = findTag(svg, "svg", 0);
  if (open == std::string_view::npos) return false;
  std::size_t close = tagEnd(svg, open);
  if (close == std::string_view::npos) return false;
  std::optional<double> w, h;
  std::optional<std::array<double, 4>> box;
  for (const auto& a : attributesOf(svg, open, close)) {
    if (a.name == "width") w = pixelLength(a.value);
    if (a.name == "height") h = pixelLength(a.value);
    if (a.name == "viewBox") box = viewBoxOf(a.value);
  }
  if (!(w && h && *w > 0 && *h > 0) && box) w = (*box)[2], h = (*box)[3];
  if (!w || !h || !(*w > 0) || !(*h > 0)) return false;
  width = *w, height = *h;
  return true;
}

std::string prepareSvg(std::string_view svg, int width, int height) {
  return prepare(svg, width, height, 0, height, false);
}

std::string prepareSvgBand(std::string_view svg, int width, int height, int firstRow, int endRow) {
  return prepare(svg, width, height, firstRow, endRow, true);
}

SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // What is not a whole document of ours is not given to the rasteriser (it leaks a little on
  // documents it cannot parse, and draws a document cut short as far as it goes).
  if (auto why = svgProblem(svg)) {
    SDL_SetError("%s", why->c_str());
    return nullptr;
  }
  // The rasteriser takes its time over large pictures (a room at full screen is a good part of
  // a second on one core); bands of one picture are independent, so they are drawn at once.
  constexpr int kRowsPerBand = 96;
  constexpr std::int64_t kPixelsPerBand = 96 * 1024;
  int threads = std::clamp(usableCores(), 1, 16);
  int bands = int(std::min<std::int64_t>(
      {threads, height / kRowsPerBand, std::int64_t(width) * height / kPixelsPerBand}));
  if (bands > 1) {
    const auto n = std::size_t(bands);
    std::vector<std::string> texts(n);
    std::vector<int> starts(n + 1);
    for (int b = 0; b <= bands; ++b) starts[std::size_t(b)] = int(std::int64_t(height) * b / bands);
    bool ok = true;
    for (int b = 0; b < bands && ok; ++b) {
      texts[std::size_t(b)] =
          prepareSvgBand(svg, width, height, starts[std::size_t(b)], starts[std::size_t(b) + 1]);
      ok = !texts[std::size_t(b)].empty();
    }
    if (ok) {
      std::vector<SDL_Surface*> parts(n, nullptr);
      std::vector<std::thread> workers;
      for (int b = 1; b < bands; ++b)
        workers.emplace_back([&, b] {
          parts[std::size_t(b)] = load(texts[std::size_t(b)], width,
                                       starts[std::size_t(b) + 1] - starts[std::size_t(b)]);
          SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that set an error
        });
      parts[0] = load(texts[0], width, starts[1]);
      for (auto& t : workers) t.join();
      SDL_Surface* whole =
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      for (int b = 0; b < bands && whole; ++b) {
        SDL_Surface* part = parts[std::size_t(b)];
        if (!part) {
          SDL_FreeSurface(whole);
          whole = nullptr;
          break;
        }
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, starts[std::size_t(b)], width, part->h};
        SDL_BlitSurface(part, nullptr, whole, &at);
      }
      for (SDL_Surface* part : parts)
        if (part) SDL_FreeSurface(part);
      if (whole) return whole;
    }
  }
  return load(prepareSvg(svg, width, height), width, height);
}

}  // namespace lw::frontend
