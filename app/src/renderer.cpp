#include "frontend/renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frontend/blit.h"
#include "frontend/canvas.h"
#include "frontend/dirty_rects.h"
#include "frontend/shape_raster.h"
#include "frontend/svg.h"
#include "platform/services.h"

namespace lw::frontend {

namespace {

constexpr int kCoordLimit = 1 << 24;
constexpr int kMaxPictureSide = 4096;
constexpr int kMaxDepth = 64;
// Composites of filtered objects in motion are made at most this many pixels large.
constexpr std::int64_t kCompositeNowPixels = 128 * 128;
// Pictures from the worker taken in by one frame, in bytes (at least one picture).
constexpr std::size_t kAdoptBytes = std::size_t(4) << 20;
// A box this large drawn again is drawn in this many strips at once (drawnInStrips); smaller
// boxes (a busy frame's) gain less than waking the threads costs.
constexpr std::int64_t kStripsFromPixels = 1024 * 1024;
constexpr int kStrips = 4;

// A box in output pixels, or nothing when it is empty or not a real number.
std::optional<SDL_Rect> pixelBox(const Rect& r) {
  if (r.empty) return std::nullopt;
  double x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  for (double v : {x0, y0, x1, y1})
    if (!std::isfinite(v) || std::abs(v) > kCoordLimit) return std::nullopt;
  int l = int(std::lround(x0)), t = int(std::lround(y0));
  int rr = int(std::lround(x1)), b = int(std::lround(y1));
  if (rr <= l || b <= t) return std::nullopt;
  return SDL_Rect{l, t, rr - l, b - t};
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_HasIntersection(&a, &b);
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

std::uint8_t alphaByte(double a) {
  return std::uint8_t(std::clamp(std::lround(a * 255.0), 0L, 255L));
}

void hashIn(std::uint64_t& h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

void hashIn(std::uint64_t& h, double v) {
  std::uint64_t bits;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  hashIn(h, bits);
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Why the bytes are no font the text can be drawn with, or nothing: the font must open and draw
// a few letters (a file cut short can open and fail only when its glyphs are read).
std::optional<std::string> fontProblem(const std::string& data) {
  if (!TTF_WasInit() || data.empty() || data.size() > std::size_t(INT32_MAX)) return "no font";
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
  if (!f) return std::string(TTF_GetError());
  SDL_Surface* probe = TTF_RenderUTF8_Blended(f, "Ag09:", SDL_Color{255, 255, 255, 255});
  std::optional<std::string> why;
  if (!probe) why = std::string(TTF_GetError());
  SDL_FreeSurface(probe);
  TTF_CloseFont(f);
  return why;
}

// An art symbol is a relative path inside the assets folder.
bool safeSymbol(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('/', start);
    if (end == std::string::npos) end = s.size();
    if (s.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, RendererOptions options)
    : sdl_(sdl), options_(std::move(options)), images_(sdl) {
  targetsSupported_ = SDL_RenderTargetSupported(sdl_) == SDL_TRUE;
  SDL_RendererInfo info{};
  persistent_ = !options_.keepInTexture && SDL_GetRendererInfo(sdl_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE);
  if (!options_.assetDir.empty() && options_.assetDir.back() != '/') options_.assetDir += '/';
  if (options_.artOnWorker) worker_ = std::make_unique<ArtWorker>();
  if (directSurface()) images_.keepSurfacesOnly();
  if (options_.fontDir.empty()) options_.fontDir = options_.assetDir + "fonts";
  if (options_.fontDir.back() != '/') options_.fontDir += '/';
}

Renderer::~Renderer() {
  if (TTF_WasInit())
    for (auto& [key, f] : fonts_)
      if (f) TTF_CloseFont(f);
  worker_.reset();
  dropArrivedArt();
  images_.clear();
  if (target_) SDL_DestroyTexture(target_);
}

void Renderer::logOnce(const std::string& line) {
  if (std::find(logged_.begin(), logged_.end(), line) != logged_.end()) return;
  logged_.push_back(line);
  lw::debugLog(line);
}

void Renderer::invalidate(bool texturesLost) {
  targetValid_ = false;
  if (texturesLost) {
    images_.clear();
    dropArrivedArt();
    foldersAhead_.clear();
    foldersMet_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    previous_.clear();
  }
}

const std::string* Renderer::svgText(const std::string& symbol) {
  auto it = svgs_.find(symbol);
  if (it == svgs_.end()) {
    std::optional<std::string> text;
    std::string content;
    if (!safeSymbol(symbol)) {
      logOnce("art: refused symbol outside the assets folder: " + symbol);
    } else if (!readFile(options_.assetDir + symbol, content)) {
      logOnce("art: missing " + options_.assetDir + symbol);
    } else if (auto why = svgProblem(content)) {
      // Judged once, when the file is read: no size of it is ever given to the rasteriser.
      logOnce("art: cannot draw " + symbol + ": " + *why + "; showing a placeholder");
    } else {
      text = std::move(content);
    }
    it = svgs_.emplace(symbol, std::move(text)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void Renderer::adopt(const std::string& key, SDL_Surface* surface) {
  if (surface) noteArtSize(key);
  images_.adopt(key, surface);
}

// The size of an art picture made elsewhere, for drawing that art stretched while another size
// of it is being made.
void Renderer::noteArtSize(const std::string& key) {
  std::size_t bar = key.rfind('|'), x = key.rfind('x');
  if (key.compare(0, 2, "A|") != 0 || bar == std::string::npos || x == std::string::npos || x < bar)
    return;
  addArtSize(key.substr(2, bar - 2), std::atoi(key.c_str() + bar + 1), std::atoi(key.c_str() + x + 1));
}

// A size the symbol has been made at, once: a picture dropped from the cache and made again at
// the same size must not add its size a second time, or the list grows for as long as it runs.
void Renderer::addArtSize(const std::string& symbol, int w, int h) {
  auto& sizes = artSizes_[symbol];
  if (std::find(sizes.begin(), sizes.end(), std::make_pair(w, h)) == sizes.end())
    sizes.push_back({w, h});
}

CachedImage* Renderer::artNow(const std::string& key, const std::string& symbol, int w, int h) {
  if (CachedImage* img = images_.find(key)) return img;
  if (!mayMake()) return nullptr;
  return images_.getOrMake(key, [&]() -> SDL_Surface* {
    SDL_Surface* s = nullptr;
    if (const std::string* text = svgText(symbol)) {
      s = rasteriseSvg(*text, w, h);
      if (!s) logOnce("art: cannot draw " + symbol + ": " + IMG_GetError() + "; showing a placeholder");
    }
    // A picture that cannot be drawn is not left out: the player sees that something is missing.
    return s ? s : placeholderPicture(w, h);
  });
}

CachedImage* Renderer::artImage(const std::string& symbol, int w, int h) {
  keyBuf_.assign("A|").append(symbol).append("|");
  keyBuf_.append(std::to_string(w)).append("x").append(std::to_string(h));
  if (!worker_) return artNow(keyBuf_, symbol, w, h);
  if (CachedImage* img = images_.find(keyBuf_)) return img;
  aheadOfFolder(symbol);
  CachedImage* near = nearestArt(symbol, w, h);
  if (!near && std::int64_t(w) * h <= kArtNowPixels) {
    CachedImage* img = artNow(keyBuf_, symbol, w, h);
    if (img) addArtSize(symbol, w, h);
    return img;
  }
  const std::string* text = svgText(symbol);
  if (!text) return artNow(keyBuf_, symbol, w, h);
  // Art that was wanted at another size in the frame before is in motion (growing, sliding in),
  // passing through a new size every frame: a size of it is asked for once it holds, as making
  // each would only cost the main thread their textures. A first visit asks at once.
  auto before = wantedBefore_.find(symbol);
  bool moving = near && before != wantedBefore_.end() && before->second != std::make_pair(w, h);
  if (!moving && !arrivedKeys_.count(keyBuf_)) worker_->request(keyBuf_, *text, w, h);
  wanted_.push_back(keyBuf_);
  wantedNow_[symbol] = {w, h};
  ++stats_.coarse;
  // Meanwhile the same art at another size (an object growing or sliding in is drawn at a new
  // size every frame), or else a coarse copy, stretched to the box when drawn.
  if (near) return near;
  int cw = std::max(1, w / kCoarseFactor), ch = std::max(1, h / kCoarseFactor);
  CachedImage* img = artNow(artKey(symbol, cw, ch), symbol, cw, ch);
  if (img) addArtSize(symbol, cw, ch);
  return img;
}

// The first time art of a folder is not found made, the worker is asked for stand-ins of all
// of that folder's art (the rest of a game's scenes, as a rule), so that later first visits
// draw from them rather than make anything in the frame.
void Renderer::aheadOfFolder(const std::string& symbol) {
  if (artHeld_ || !safeSymbol(symbol)) return;  // no folder outside the assets folder is read
  std::size_t slash = symbol.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : symbol.substr(0, slash + 1);
  if (!foldersMet_.insert(dir).second) return;
  foldersAhead_.insert(dir);
  worker_->requestFolder(options_.assetDir + dir, dir, lastView_.sx, lastView_.sy, true);
}

// From the first frame on, the worker is asked for the stand-ins of every folder of the assets
// folder (at any depth) not yet asked for, so that a game's first visit (its title, as a rule,
// while the game selector shows) finds a stand-in of every picture ready and makes none in its
// frame. They are made behind anything a frame asks for, at the worker's lower priority, by the
// worker and its helpers; a folder a frame meets goes before the rest (aheadOfFolder).
void Renderer::holdArt(bool held) {
  artHeld_ = held;
  if (worker_) worker_->hold(held);
}

void Renderer::aheadOfEveryFolder() {
  if (artHeld_) return;
  if (!topFolders_) {
    topFolders_.emplace();
    std::error_code ec;
    const std::filesystem::path root(options_.assetDir);
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec))
      if (it->is_directory(ec))
        topFolders_->push_back(it->path().lexically_relative(root).generic_string() + "/");
    std::sort(topFolders_->begin(), topFolders_->end());
  }
  for (const std::string& dir : *topFolders_)
    if (foldersAhead_.insert(dir).second)
      worker_->requestFolder(options_.assetDir + dir, dir, lastView_.sx, lastView_.sy);
}

// The picture of the symbol already made at the size closest to w x h, or nullptr.
CachedImage* Renderer::nearestArt(const std::string& symbol, int w, int h) {
  auto it = artSizes_.find(symbol);
  if (it == artSizes_.end()) return nullptr;
  CachedImage* best = nullptr;
  double bestDistance = 0;
  auto& sizes = it->second;
  for (std::size_t i = 0; i < sizes.size();) {
    auto [sw, sh] = sizes[i];
    CachedImage* img = images_.find(artKey(symbol, sw, sh));
    if (!img) {  // dropped from the cache since
      sizes[i] = sizes.back();
      sizes.pop_back();
      continue;
    }
    ++i;
    if (!img->drawable()) continue;
    double d = std::abs(std::log(double(sw) / w)) + std::abs(std::log(double(sh) / h));
    if (!best || d < bestDistance) best = img, bestDistance = d;
  }
  return best;
}

// Making a texture of a picture costs the main thread a copy of all its pixels (a few
// milliseconds for a full screen's, most of it the fresh memory's page faults), so a frame takes
// in pictures up to kAdoptBytes of them, at least one; the rest wait for the next frames.
void Renderer::adoptFinishedArt() {
  if (!worker_) return;
  for (auto& done : worker_->take()) {
    const std::string& key = done.key;
    if (done.surface) {
      if (arrivedKeys_.insert(key).second) {
        arrivedBytes_ += std::size_t(done.surface->pitch) * std::size_t(done.surface->h);
        arrived_.push_back(std::move(done));
      } else
        SDL_FreeSurface(done.surface);
      continue;
    }
    // Remembered as a failure, so that it is not asked for again every frame, and shown as one.
    const std::size_t bar = key.rfind('|'), x = key.rfind('x');
    const int w = bar == std::string::npos ? 0 : std::atoi(key.c_str() + bar + 1);
    const int h = x == std::string::npos ? 0 : std::atoi(key.c_str() + x + 1);
    images_.getOrMake(key, [&]() -> SDL_Surface* { return placeholderPicture(w, h); });
    logOnce("art: cannot draw " + key.substr(2) + "; showing a placeholder");
  }
  std::size_t bytes = 0;
  while (!arrived_.empty() && (adoptAll_ || bytes < kAdoptBytes)) {
    auto [key, surface, ahead] = std::move(arrived_.front());
    arrived_.pop_front();
    arrivedKeys_.erase(key);
    const std::size_t size = std::size_t(surface->pitch) * std::size_t(surface->h);
    bytes += size;
    arrivedBytes_ -= size;
    images_.makeRoom(options_.cacheBytes, size + bytesInFlight());
    noteArtSize(key);
    images_.adopt(key, surface, ahead);
  }
  adoptAll_ = false;
}

std::size_t Renderer::bytesInFlight() const {
  return arrivedBytes_ + (worker_ ? worker_->bytesInFlight() : 0);
}

bool Renderer::mayMake() {
  if (makeAll_ || options_.makeWithinMs <= 0) return true;
  if (!madeOne_) return madeOne_ = true;
  const double ms = double(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 /
                    double(SDL_GetPerformanceFrequency());
  if (ms <= options_.makeWithinMs) return true;
  ++stats_.leftOut;
  return false;
}

void Renderer::dropArrivedArt() {
  for (auto& a : arrived_) SDL_FreeSurface(a.surface);
  arrived_.clear();
  arrivedKeys_.clear();
  arrivedBytes_ = 0;
}

void Renderer::finishArt() {
  if (!worker_) return;
  worker_->wait();
  adoptAll_ = true;  // the caller waited for them: the next frame shows every one
  makeAll_ = true;
}

CachedImage* Renderer::shapeImage(const Shape& sh, int w, int h, double scale) {
  double radius = sh.radius() * scale, stroke = sh.strokeWidth() * scale;
  char buf[160];
  std::snprintf(buf, sizeof buf, "S|%d|%dx%d|%06x|%.3f|%.2f|%06x|%.2f", int(sh.kind()), w, h,
                unsigned(sh.fill()), sh.fillAlpha(), radius, unsigned(sh.stroke()), stroke);
  keyBuf_.assign(buf);
  if (CachedImage* img = images_.find(keyBuf_)) return img;
  if (!mayMake()) return nullptr;
  return images_.getOrMake(keyBuf_, [&] {
    return rasteriseShape(sh.kind(), w, h, sh.fill(), sh.fillAlpha(), radius, sh.stroke(), stroke);
  });
}

TTF_Font* Renderer::font(bool bold, int pixelSize) {
  int key = (bold ? 1 << 16 : 0) | pixelSize;
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (!fontsLoaded_) {
    fontsLoaded_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) logOnce(std::string("text: ") + TTF_GetError());
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
      std::string data;
      const std::string path = options_.fontDir + files[i];
      if (!readFile(path, data)) {
        logOnce("text: missing font " + path + "; drawing with the other face");
      } else if (auto why = fontProblem(data)) {
        logOnce("text: " + path + " is not a usable font (" + *why + "); drawing with the other face");
      } else {
        fontData_[i].assign(data.begin(), data.end());
      }
    }
  }
  // A face that is missing or broken gives way to the other one.
  int face = bold ? 1 : 0;
  if (fontData_[face].empty()) face = 1 - face;
  auto& data = fontData_[face];
  TTF_Font* f = nullptr;
  if (!data.empty() && TTF_WasInit()) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (rw) f = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!f) logOnce(std::string("text: cannot open the font: ") + TTF_GetError());
  }
  fonts_[key] = f;
  return f;
}

CachedImage* Renderer::textImage(const TextField& t, int pixelSize, int wrapWidth) {
  char head[96];
  std::snprintf(head, sizeof head, "T|%d|%d|%06x|%d|%d|", t.bold() ? 1 : 0, pixelSize,
                unsigned(t.color()), int(t.align()), wrapWidth);
  keyBuf_.assign(head).append(t.text());
  if (CachedImage* img = images_.find(keyBuf_)) return img;
  if (!mayMake()) return nullptr;
  return images_.getOrMake(keyBuf_, [&]() -> SDL_Surface* {
    TTF_Font* f = font(t.bold(), pixelSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, t.align() == TextField::Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : t.align() == TextField::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color c{std::uint8_t(t.color() >> 16), std::uint8_t(t.color() >> 8),
                std::uint8_t(t.color()), 255};
    return TTF_RenderUTF8_Blended_Wrapped(f, t.text().c_str(), c, std::uint32_t(wrapWidth));
  });
}

void Renderer::collect(const DisplayObject& obj, const Transform& toPixels, double alpha,
                       SDL_Rect clip, std::vector<DrawItem>& out, int depth, bool ignoreFilters) {
  if (depth > kMaxDepth || !obj.visible() || obj.isMask()) return;
  double a = alpha * std::clamp(std::isfinite(obj.alpha()) ? obj.alpha() : 0.0, 0.0, 1.0);
  if (a <= 0) return;
  if (const auto& m = obj.mask()) {
    auto box = pixelBox(lastView_.transform().apply(m->stageBounds()));
    SDL_Rect limited;
    if (!box || !SDL_IntersectRect(&clip, &*box, &limited)) return;
    clip = limited;
  }
  if (!ignoreFilters && !obj.filters().empty()) {
    collectFiltered(obj, toPixels, a, clip, out, depth);
    return;
  }
  Transform t = obj.localTransform().then(toPixels);
  if (obj.isContainer()) {
    const auto& c = static_cast<const Container&>(obj);
    for (const auto& child : c.children())
      if (child) collect(*child, t, a, clip, out, depth + 1, false);
    return;
  }
  collectLeaf(obj, t, a, clip, out);
}

void Renderer::collectLeaf(const DisplayObject& obj, const Transform& t, double alpha,
                           SDL_Rect clip, std::vector<DrawItem>& out) {
  DrawItem item;
  item.clip = clip;
  item.alpha = alphaByte(alpha);
  if (item.alpha == 0) return;
  item.flip = (t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  double scale = (std::abs(t.sx) + std::abs(t.sy)) / 2;

  if (const auto* text = dynamic_cast<const TextField*>(&obj)) {
    if (text->text().empty() || !std::isfinite(text->size())) return;
    auto box = pixelBox(t.apply(text->box()));
    if (!box) return;
    int px = int(std::clamp(std::lround(text->size() * std::abs(t.sy)), 0L, 512L));
    if (px < 1) return;
    double gutterX = 2 * std::abs(t.sx), gutterY = 2 * std::abs(t.sy);
    // Wrapping happens at the font's pixel size, which follows the vertical scale; the picture
    // is then stretched by the ratio of the two scales, so wrap in those units.
    double ratio = std::abs(t.sy) > 0 ? std::abs(t.sx) / std::abs(t.sy) : 1;
    int wrap = 0;
    if (text->multiline())
      wrap = std::max(1, int(std::lround((box->w - 2 * gutterX) / std::max(ratio, 1e-6))));
    CachedImage* img = textImage(*text, px, wrap);
    if (!img || !img->drawable()) return;
    int w = int(std::lround(img->w * ratio)), h = img->h;
    int x = box->x + int(std::lround(gutterX));
    if (text->align() == TextField::Align::Center) x = box->x + (box->w - w) / 2;
    if (text->align() == TextField::Align::Right) x = box->x + box->w - int(gutterX) - w;
    item.dst = SDL_Rect{x, box->y + int(std::lround(gutterY)), w, h};
    item.flip = SDL_FLIP_NONE;
    if (!overlaps(item.dst, clip)) return;
    item.image = img;
    item.imageId = img->id;
    out.push_back(item);
    return;
  }

  const Rect* localBox = nullptr;
  const auto* art = dynamic_cast<const Art*>(&obj);
  const auto* shape = art ? nullptr : dynamic_cast<const Shape*>(&obj);
  if (art) localBox = &art->box();
  if (shape) localBox = &shape->box();
  if (!localBox) return;
  auto box = pixelBox(t.apply(*localBox));
  if (!box || !overlaps(*box, clip)) return;
  item.dst = *box;

  if (shape && shape->kind() == Shape::Kind::Rect && shape->strokeWidth() <= 0) {
    item.alpha = alphaByte(alpha * std::clamp(shape->fillAlpha(), 0.0, 1.0));
    if (item.alpha == 0) return;
    item.color = shape->fill() & 0xFFFFFF;
    item.flip = SDL_FLIP_NONE;
    out.push_back(item);
    return;
  }
  // Pictures far larger than any screen are made smaller and stretched when drawn.
  int w = box->w, h = box->h;
  if (w > kMaxPictureSide || h > kMaxPictureSide) {
    double f = double(kMaxPictureSide) / std::max(w, h);
    w = std::max(1, int(w * f)), h = std::max(1, int(h * f));
  }
  CachedImage* img = art ? artImage(art->symbol(), w, h) : shapeImage(*shape, w, h, scale);
  if (!img || !img->drawable()) return;
  item.image = img;
  item.imageId = img->id;
  out.push_back(item);
}

void Renderer::collectFiltered(const DisplayObject& obj, const Transform& parentToPixels,
                               double alpha, SDL_Rect clip, std::vector<DrawItem>& out, int depth) {
  // The object's own drawing, unclipped and at full alpha: its filters see all of it, and its
  // alpha and clip apply to the composite, as they would to a single picture.
  std::vector<DrawItem> sub;
  const SDL_Rect open{-kCoordLimit, -kCoordLimit, 2 * kCoordLimit, 2 * kCoordLimit};
  collect(obj, parentToPixels, 1.0, open, sub, depth, true);
  if (sub.empty()) return;
  SDL_Rect area{0, 0, 0, 0};
  for (const DrawItem& i : sub) area = unite(area, i.bounds());
  int margin = 0;
  for (const Filter& f : obj.filters()) margin += Canvas::margin(f, lastView_.sx, lastView_.sy);
  area.x -= margin, area.y -= margin, area.w += 2 * margin, area.h += 2 * margin;
  SDL_Rect visible;
  if (!SDL_IntersectRect(&area, &clip, &visible)) return;
  if (std::int64_t(area.w) * area.h > std::int64_t(kMaxPictureSide) * kMaxPictureSide / 4) {
    // Too big to compose on the CPU every time it changes: draw it without its filters.
    for (DrawItem i : sub) {
      SDL_Rect c;
      if (!SDL_IntersectRect(&i.clip, &clip, &c)) continue;
      i.clip = c;
      i.alpha = alphaByte(alpha * i.alpha / 255.0);
      out.push_back(i);
    }
    return;
  }

  std::uint64_t h = 0x51ED2701;
  for (const DrawItem& i : sub) {
    hashIn(h, i.imageId);
    hashIn(h, std::uint64_t(i.dst.x - area.x) << 32 | std::uint32_t(i.dst.y - area.y));
    hashIn(h, std::uint64_t(i.dst.w) << 32 | std::uint32_t(i.dst.h));
    SDL_Rect c;
    if (SDL_IntersectRect(&i.clip, &area, &c))
      hashIn(h, std::uint64_t(c.x - area.x) << 48 ^ std::uint64_t(c.y - area.y) << 32 ^
                    std::uint64_t(c.w) << 16 ^ std::uint64_t(c.h));
    hashIn(h, std::uint64_t(i.color) << 16 | std::uint64_t(i.alpha) << 8 | i.flip);
  }
  for (const Filter& f : obj.filters()) {
    if (const auto* g = std::get_if<GlowFilter>(&f)) {
      hashIn(h, std::uint64_t(1));
      hashIn(h, std::uint64_t(g->color) << 8 | std::uint64_t(g->quality) << 2 | (g->inner ? 2 : 0) |
                    (g->knockout ? 1 : 0));
      for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) hashIn(h, v);
    } else {
      const auto& b = std::get<BlurFilter>(f);
      hashIn(h, std::uint64_t(2));
      hashIn(h, std::uint64_t(b.quality));
      for (double v : {b.blurX, b.blurY}) hashIn(h, v);
    }
  }
  hashIn(h, lastView_.sx);
  hashIn(h, lastView_.sy);
  // An object whose composite changes from frame to frame (a flight with its motion blur, a
  // glow growing) is composed at a reduced size when it is large, and at full size once it
  // holds still: a blurred picture in motion shows no detail that the reduction loses.
  compositesNow_[&obj] = h;
  double f = 1;
  if (std::int64_t(area.w) * area.h > kCompositeNowPixels) {
    auto before = compositesBefore_.find(&obj);
    if (before == compositesBefore_.end() || before->second != h)
      f = std::sqrt(double(kCompositeNowPixels) / (double(area.w) * area.h));
  }
  const int cw = std::max(1, int(area.w * f)), ch = std::max(1, int(area.h * f));
  char key[72];
  std::snprintf(key, sizeof key, "F|%dx%d|%016llx%s", cw, ch, (unsigned long long)h,
                f < 1 ? "|reduced" : "");
  keyBuf_.assign(key);
  CachedImage* img = images_.find(keyBuf_);
  if (!img && !mayMake()) return;
  if (!img) img = images_.getOrMake(keyBuf_, [&] {
    Canvas canvas(cw, ch);
    const double kx = double(cw) / area.w, ky = double(ch) / area.h;
    auto scaled = [&](const SDL_Rect& r) {
      int x0 = int(std::floor((r.x - area.x) * kx)), y0 = int(std::floor((r.y - area.y) * ky));
      int x1 = int(std::ceil((r.x + r.w - area.x) * kx)),
          y1 = int(std::ceil((r.y + r.h - area.y) * ky));
      return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    };
    for (const DrawItem& i : sub) {
      SDL_Rect d = scaled(i.dst), c = scaled(i.clip);
      if (f == 1) {
        d = SDL_Rect{i.dst.x - area.x, i.dst.y - area.y, i.dst.w, i.dst.h};
        c = SDL_Rect{i.clip.x - area.x, i.clip.y - area.y, i.clip.w, i.clip.h};
      }
      if (!i.image)
        canvas.fill(d, c, i.color, i.alpha / 255.0f);
      else if (const SDL_Surface* px = images_.pixels(*i.image))
        canvas.blit(*px, d, c, i.alpha / 255.0f);
    }
    for (const Filter& flt : obj.filters()) canvas.apply(flt, lastView_.sx * kx, lastView_.sy * ky);
    return canvas.toSurface();
  });
  if (!img->drawable()) return;
  DrawItem item;
  item.image = img;
  item.imageId = img->id;
  item.dst = area;
  item.clip = clip;
  item.alpha = alphaByte(alpha);
  if (item.alpha) out.push_back(item);
}

// Copies only the part of a picture inside the clip: a picture stretched far past the screen
// (a close zoom) must not make the renderer scale all of it, which the software renderer does
// into a temporary surface as large as the destination.
void Renderer::copyVisiblePart(const DrawItem& i, const SDL_Rect& clip) {
  SDL_Rect vis;
  if (!SDL_IntersectRect(&i.dst, &clip, &vis)) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(i.image->texture, nullptr, nullptr, &tw, &th);
  auto flip = SDL_RendererFlip(i.flip);
  if (SDL_RectEquals(&vis, &i.dst) || tw <= 0 || th <= 0) {
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopy(sdl_, i.image->texture, nullptr, &i.dst);
    else
      SDL_RenderCopyEx(sdl_, i.image->texture, nullptr, &i.dst, 0, nullptr, flip);
    return;
  }
  // The texels under the visible part, widened to whole texels, and where they land.
  double kx = double(tw) / i.dst.w, ky = double(th) / i.dst.h;
  int x0 = std::clamp(int(std::floor((vis.x - i.dst.x) * kx)), 0, tw - 1);
  int y0 = std::clamp(int(std::floor((vis.y - i.dst.y) * ky)), 0, th - 1);
  int x1 = std::clamp(int(std::ceil((vis.x + vis.w - i.dst.x) * kx)), x0 + 1, tw);
  int y1 = std::clamp(int(std::ceil((vis.y + vis.h - i.dst.y) * ky)), y0 + 1, th);
  SDL_FRect to{float(i.dst.x + x0 / kx), float(i.dst.y + y0 / ky), float((x1 - x0) / kx),
               float((y1 - y0) / ky)};
  // A mirrored picture shows the mirrored texels in the same place.
  SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
  if (flip & SDL_FLIP_HORIZONTAL) from.x = tw - x1;
  if (flip & SDL_FLIP_VERTICAL) from.y = th - y1;
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(sdl_, i.image->texture, &from, &to);
  else
    SDL_RenderCopyExF(sdl_, i.image->texture, &from, &to, 0, nullptr, flip);
}

bool Renderer::ensureTarget(int w, int h) {
  if (!targetsSupported_) return false;
  if (target_ && targetW_ == w && targetH_ == h) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  targetValid_ = false;
  if (!target_) {
    logOnce(std::string("render: no stage texture, drawing every frame in full: ") +
            SDL_GetError());
    targetsSupported_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  targetW_ = w, targetH_ = h;
  return true;
}

// The window's own surface where the software renderer draws into it and pictures can be drawn
// there directly (blit.h), else nullptr.
SDL_Surface* Renderer::directSurface() {
  if (!persistent_ || !images_.readablePictures()) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(sdl_);
  SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
  int w = 0, h = 0;
  if (!s || SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || s->w != w || s->h != h ||
      SDL_MUSTLOCK(s))
    return nullptr;
  const Uint32 f = s->format->format;
  return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 ? s : nullptr;
}

// A large box that a backdrop covers and that holds only pictures (nothing that SDL fills) is
// drawn in horizontal strips on several threads at once, each strip every picture in order:
// blitPicture writes each row from the row's own position alone, so the pixels are the same as
// drawn in one pass. A scene drawn again in full at 2400 x 1080 is 2.6 million pixels blended.
bool Renderer::drawnInStrips(SDL_Surface& surface, const SDL_Rect& area, std::size_t from) {
  const int strips = std::min({kStrips, usableCores(), area.h / 64});
  if (!options_.drawInStrips || strips < 2 || std::int64_t(area.w) * area.h < kStripsFromPixels) return false;
  struct Op {
    const SDL_Surface* px;
    SDL_Rect dst, clip;
    std::uint8_t alpha;
    bool opaque;
    int flip;
  };
  std::vector<Op> ops;
  for (std::size_t n = from; n < items_.size(); ++n) {
    const DrawItem& i = items_[n];
    SDL_Rect b = i.bounds(), c;
    if (!overlaps(b, area) || !SDL_IntersectRect(&i.clip, &area, &c)) continue;
    const SDL_Surface* px = i.image ? images_.pixels(*i.image) : nullptr;
    if (!px) return false;
    ops.push_back({px, i.dst, c, i.alpha, i.image->opaque, i.flip});
  }
  SDL_RenderFlush(sdl_);  // what SDL has queued lies under these pictures
  stats_.drawn += ops.size();
  auto strip = [&](int k, int count) {
    const int y0 = area.y + int(std::int64_t(area.h) * k / count);
    const int y1 = area.y + int(std::int64_t(area.h) * (k + 1) / count);
    const SDL_Rect band{area.x, y0, area.w, y1 - y0};
    for (const Op& op : ops) {
      SDL_Rect c;
      if (SDL_IntersectRect(&op.clip, &band, &c))
        blitPicture(surface, *op.px, op.dst, c, op.alpha, op.opaque, op.flip);
    }
  };
  if (!strips_) strips_ = std::make_unique<StripThreads>(std::min(kStrips, usableCores()) - 1);
  const int n = std::min(strips, strips_->size() + 1);
  const std::function<void(int)> job = [&](int k) { strip(k, n); };
  strips_->run(n, job);
  stats_.strips += std::size_t(n - 1);
  return true;
}

StripThreads::StripThreads(int threads) {
  for (int i = 1; i <= threads; ++i) threads_.emplace_back([this, i] { loop(i); });
}

StripThreads::~StripThreads() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  go_.notify_all();
  for (auto& t : threads_) t.join();
}

void StripThreads::run(int n, const std::function<void(int)>& job) {
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    n_ = n;
    pending_ = n - 1;
    ++generation_;
  }
  go_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return pending_ == 0; });
  job_ = nullptr;
}

void StripThreads::loop(int index) {
  std::unique_lock lock(mutex_);
  std::uint64_t seen = 0;
  for (;;) {
    go_.wait(lock, [&] { return stop_ || generation_ != seen; });
    if (stop_) return;
    seen = generation_;
    if (index >= n_) continue;
    const std::function<void(int)>* job = job_;
    lock.unlock();
    (*job)(index);
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

void Renderer::drawItems(const std::vector<SDL_Rect>& dirty) {
  SDL_Surface* surface = directSurface();
  std::uint8_t br = std::uint8_t(options_.background >> 16),
               bg = std::uint8_t(options_.background >> 8), bb = std::uint8_t(options_.background);
  for (const SDL_Rect& area : dirty) {
    // What lies under the topmost item that covers the whole box with full, opaque pixels (a
    // room's backdrop, as a rule) is not drawn: neither the background nor the items below.
    std::size_t from = 0;
    bool covered = false;
    for (std::size_t n = items_.size(); n-- > 0 && !covered;) {
      const DrawItem& i = items_[n];
      SDL_Rect b = i.bounds(), inside;
      covered = i.alpha == 255 && (!i.image || i.image->opaque) &&
                SDL_IntersectRect(&b, &area, &inside) && SDL_RectEquals(&inside, &area);
      if (covered) from = n;
    }
    if (surface && covered && drawnInStrips(*surface, area, from)) continue;
    SDL_RenderSetClipRect(sdl_, &area);
    if (!covered) {
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, br, bg, bb, 255);
      SDL_RenderFillRect(sdl_, &area);
    }
    SDL_Rect current = area;
    for (std::size_t n = from; n < items_.size(); ++n) {
      const DrawItem& i = items_[n];
      SDL_Rect b = i.bounds();
      if (!overlaps(b, area)) continue;
      SDL_Rect c;
      if (!SDL_IntersectRect(&i.clip, &area, &c)) continue;
      if (!SDL_RectEquals(&c, &current)) {
        SDL_RenderSetClipRect(sdl_, &c);
        current = c;
      }
      ++stats_.drawn;
      if (!i.image) {
        SDL_SetRenderDrawBlendMode(sdl_, i.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, std::uint8_t(i.color >> 16), std::uint8_t(i.color >> 8),
                               std::uint8_t(i.color), i.alpha);
        SDL_Rect fill;
        if (SDL_IntersectRect(&i.dst, &c, &fill)) SDL_RenderFillRect(sdl_, &fill);
        continue;
      }
      if (surface) {
        if (const SDL_Surface* px = images_.pixels(*i.image)) {
          SDL_RenderFlush(sdl_);  // what SDL has queued lies under this picture
          blitPicture(*surface, *px, i.dst, c, i.alpha, i.image->opaque, i.flip);
          continue;
        }
      }
      if (!images_.texture(*i.image)) continue;
      SDL_SetTextureAlphaMod(i.image->texture, i.alpha);
      SDL_SetTextureBlendMode(i.image->texture, i.image->opaque && i.alpha == 255
                                                    ? SDL_BLENDMODE_NONE
                                                    : SDL_BLENDMODE_BLEND);
      copyVisiblePart(i, c);
    }
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  if (surface) SDL_RenderFlush(sdl_);
}

bool Renderer::draw(const DisplayObject& root, const StageView& view, bool force) {
  frameStart_ = SDL_GetPerformanceCounter();
  madeOne_ = false;
  images_.beginFrame();
  stats_ = Stats{};
  adoptFinishedArt();
  bool viewChanged = !(view == lastView_);
  lastView_ = view;
  if (viewChanged) {  // their stand-ins are made for the new size
    foldersAhead_.clear();
    foldersMet_.clear();
  }
  items_.clear();
  SDL_Rect screen{0, 0, std::max(0, view.width), std::max(0, view.height)};
  if (screen.w == 0 || screen.h == 0) return false;
  if (worker_) worker_->hold(true);

  // Collect: the tree flattened into draw items. The root's own transform is part of the
  // picture (the stage normally has none).
  collect(root, view.transform(), 1.0, screen, items_, 0, false);
  stats_.items = items_.size();

  // Diff: where the last picture is kept, only the boxes that changed are drawn again. The
  // software renderer draws into the window's own surface, which stays as it was between
  // frames; a GPU renderer keeps it in the stage texture; without either, every change redraws
  // the whole stage.
  bool direct = persistent_;
  bool haveTarget = !direct && ensureTarget(screen.w, screen.h);
  bool kept = direct || haveTarget;
  std::vector<SDL_Rect> dirty;
  bool full = !targetValid_ || viewChanged;
  if (!full) {
    DirtyRects diff = diffFrames(items_, previous_, screen);
    dirty = std::move(diff.boxes);
    full = diff.full;
  }
  if (!kept && !dirty.empty()) full = true;
  if (!kept && force) full = true;
  if (full) dirty.assign(1, screen);
  stats_.full = full;
  stats_.dirtyRects = dirty.size();

  // Draw.
  bool changed = !dirty.empty();
  if (changed) {
    if (haveTarget) SDL_SetRenderTarget(sdl_, target_);
    drawItems(dirty);
    if (haveTarget) SDL_SetRenderTarget(sdl_, nullptr);
    targetValid_ = true;
  }
  bool copied = changed || force;
  if (copied && haveTarget) SDL_RenderCopy(sdl_, target_, nullptr, nullptr);
  previous_.swap(items_);
  compositesBefore_.swap(compositesNow_);
  compositesNow_.clear();
  stats_.rasterised = images_.madeThisFrame();
  if (worker_) {
    // Sizes asked for in earlier frames and no longer wanted are not drawn.
    worker_->keepOnly(wanted_);
    wantedBefore_.swap(wantedNow_);
    wantedNow_.clear();
    wanted_.clear();
    worker_->hold(artHeld_);
    aheadOfEveryFolder();
    stats_.artPending = worker_->busy();
  }
  makeAll_ = false;
  const std::size_t inFlight = bytesInFlight();
  images_.evict(options_.cacheBytes > inFlight ? options_.cacheBytes - inFlight : 0, viewChanged);
  stats_.images = images_.size();
  stats_.cacheBytes = images_.bytes();
  return copied;
}

}  // namespace lw::frontend
