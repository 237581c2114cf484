/*
 * Walks a display tree for the art it shows and draws each distinct picture and size ahead of the
 * frame that needs it. start() gathers the sizes on the calling thread, then reads and rasterises
 * the files on a thread of its own, or before returning under Emscripten. The finished surfaces
 * wait in done_, which has no lock: take() joins the thread before touching it and hands the
 * surfaces to the caller.
 */
#include "frontend/prewarm.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "frontend/art_worker.h"
#include "frontend/image_cache.h"
#include "frontend/svg.h"

namespace lw::frontend {

namespace {

constexpr int kMaxPictureSide = 4096;

struct Wanted {
  std::string symbol;
  int w, h;
  bool operator<(const Wanted& o) const {
    return std::tie(symbol, w, h) < std::tie(o.symbol, o.w, o.h);
  }
};

// The art the renderer will want first, at the pixel sizes it will want them (the same rounding
// as the renderer's; a picture that comes out otherwise is only drawn again there).
void gather(const DisplayObject& obj, const Transform& toPixels, std::set<Wanted>& out, int depth) {
  if (depth > 64 || !obj.visible() || obj.isMask() || obj.alpha() <= 0) return;
  Transform t = obj.localTransform().then(toPixels);
  if (obj.isContainer()) {
    for (const auto& c : static_cast<const Container&>(obj).children())
      if (c) gather(*c, t, out, depth + 1);
    return;
  }
  const auto* art = dynamic_cast<const Art*>(&obj);
  if (!art) return;
  Rect r = t.apply(art->box());
  // Checked before rounding, so that the rounded edges and their differences fit an int.
  if (r.empty || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) ||
      !std::isfinite(r.h) || std::abs(r.x) > 1e7 || std::abs(r.y) > 1e7 || r.w > 1e7 || r.h > 1e7)
    return;
  // The edges are rounded, not the width: x 10.4 and width 20.3 give 31 - 10 = 21, where the width
  // alone would round to 20.
  int w = int(std::lround(r.x + r.w)) - int(std::lround(r.x));
  int h = int(std::lround(r.y + r.h)) - int(std::lround(r.y));
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return;
  if (art->symbol().empty() || art->symbol().front() == '/' ||
      art->symbol().find("..") != std::string::npos)
    return;
  out.insert({art->symbol(), w, h});
}

}  // namespace

ArtPrewarm::~ArtPrewarm() {
  for (auto& [key, s] : take()) SDL_FreeSurface(s);
}

void ArtPrewarm::start(const DisplayObject& root, const StageView& view, std::string assetDir,
                       bool coarse) {
  std::set<Wanted> found, wanted;
  gather(root, view.transform(), found, 0);
  for (Wanted w : found) {
    // Divided as the renderer divides for its coarse copies, so that the keys match; sizes that
    // become equal merge in the second set.
    if (coarse && std::int64_t(w.w) * w.h > kArtNowPixels)
      w.w = std::max(1, w.w / kCoarseFactor), w.h = std::max(1, w.h / kCoarseFactor);
    wanted.insert(std::move(w));
  }
  if (!assetDir.empty() && assetDir.back() != '/') assetDir += '/';
  // The job owns its list and folder, so the tree may change once start() returns.
  auto work = [this, wanted = std::move(wanted), dir = std::move(assetDir)] {
    for (const Wanted& w : wanted) {
      std::ifstream f(dir + w.symbol, std::ios::binary);
      if (!f) continue;
      std::ostringstream text;
      text << f.rdbuf();
      if (SDL_Surface* s = rasteriseSvg(text.str(), w.w, w.h)) {
        markIfOpaque(s);
        done_.emplace_back(artKey(w.symbol, w.w, w.h), s);
      }
    }
    SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that set an error
  };
#ifdef __EMSCRIPTEN__
  work();  // the page has no threads
#else
  // Assigning over a joinable thread terminates the program, so take() must come before another
  // start().
  worker_ = std::thread(std::move(work));
#endif
}

std::vector<std::pair<std::string, SDL_Surface*>> ArtPrewarm::take() {
  if (worker_.joinable()) worker_.join();
  return std::exchange(done_, {});
}

}  // namespace lw::frontend
