#pragma once

// Draws the display tree with an SDL renderer.
//
// A frame is collect -> diff -> draw. Collect flattens the tree into a list of draw items (a
// cached picture or a solid rectangle, its pixel box, its clip, its alpha); diff compares it with
// the previous frame's list (dirty_rects.h); draw paints only the boxes that changed into the
// kept picture of the stage (the window's own surface with the software renderer, a texture
// with a GPU renderer), so a frame in which nothing moved draws nothing and needs no present.
// Pictures come from the image cache (image_cache.h) by what they show and their pixel size: art
// rasterised from SVG, text from the font, shapes (shape_raster.h), and the composites of
// filtered objects (glow, blur, canvas.h).

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frontend/art_worker.h"
#include "frontend/dirty_rects.h"
#include "frontend/image_cache.h"
#include "frontend/stage_view.h"
#include "platform/display.h"

namespace lw::frontend {

// What the app gives makeWithinMs: with the stage drawn again in full (1.5-2.5 ms at 2400 x 1080)
// and the present, a frame keeps within 16.7 ms.
inline constexpr double kMakeWithinMs = 3;

// A few threads kept for the strips of a large box (Renderer::drawnInStrips), so that a frame
// starts none of its own.
class StripThreads {
 public:
  explicit StripThreads(int threads);
  ~StripThreads();
  StripThreads(const StripThreads&) = delete;
  StripThreads& operator=(const StripThreads&) = delete;
  // Runs job(k) for every k in [0, n), n at most one more than the threads: job(0) on the
  // caller, the others on the threads; returns when all are done.
  void run(int n, const std::function<void(int)>& job);
  int size() const { return int(threads_.size()); }

 private:
  void loop(int index);
  std::mutex mutex_;
  std::condition_variable go_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int n_ = 0, pending_ = 0;
  std::uint64_t generation_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

struct RendererOptions {
  // The folder that art symbols are relative to.
  std::string assetDir;
  // The folder of DejaVu Sans; empty: the assets folder's fonts/.
  std::string fontDir;
  // Pictures past this many bytes are dropped, least recently drawn first.
  std::size_t cacheBytes = std::size_t(64) << 20;
  // The colour around and below the stage.
  std::uint32_t background = 0x000000;
  // Rasterise large art on a worker thread: a picture not yet made is drawn from a coarse copy
  // (a fraction of its size, quick to make) until the worker has the full one, and the frame
  // that then shows it draws it again. Off, every picture is made in the frame that first
  // shows it.
  bool artOnWorker = false;
  // Keep the picture in a texture even where the window's own surface would keep it (the way a
  // GPU renderer works, here on any renderer that has render targets).
  bool keepInTexture = false;
  // Once a frame has run this many milliseconds, it makes no further picture: what it would
  // have made is left out of that frame and made by the next ones, so a scene's first frame
  // with many pictures to make is spread over a few frames rather than one slow one (at least
  // one picture is made a frame; 0: no limit). After finishArt the next frame makes all.
  double makeWithinMs = 0;
  // Draw a large box of pictures over a backdrop in strips on several threads (drawnInStrips);
  // off, in one pass (the same pixels).
  bool drawInStrips = true;
};

class Renderer {
 public:
  Renderer(SDL_Renderer* sdl, RendererOptions options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Brings the picture of the tree under `root` (normally the stage) up to date and, when it
  // changed or `force` is set, copies it to the renderer's current target. Returns whether it
  // copied, that is whether the caller has something new to present.
  bool draw(const DisplayObject& root, const StageView& view, bool force = false);
  // Takes over a picture made elsewhere under the key the renderer would give it.
  void adopt(const std::string& key, SDL_Surface* surface);
  // Waits until the worker has drawn every picture asked of it; the next draw shows them.
  void finishArt();
  // While held, the worker starts no picture and is asked for no stand-ins ahead of need (of a
  // folder met or of every folder); frames draw from what is ready and the stand-ins they make.
  // Once let go, the worker makes what was asked and the next draw asks for the stand-ins. The
  // app holds it until its first frame is shown, so that the worker does not compete with that
  // frame for the cores.
  void holdArt(bool held);
  // Forgets the stage picture (the next draw redraws everything); with texturesLost, every
  // cached texture too (after the device was reset).
  void invalidate(bool texturesLost = false);

  struct Stats {
    std::size_t items = 0;       // draw items in the last frame
    std::size_t drawn = 0;       // items drawn again in it
    std::size_t dirtyRects = 0;  // boxes drawn again
    bool full = false;           // the whole stage was drawn again
    std::size_t images = 0;      // cached pictures
    std::size_t cacheBytes = 0;
    std::size_t rasterised = 0;  // pictures made in the last frame
    std::size_t coarse = 0;      // pictures drawn from a coarse copy in it
    std::size_t artPending = 0;  // pictures the worker has still to draw
    std::size_t leftOut = 0;     // pictures left for a later frame (makeWithinMs)
    std::size_t strips = 0;      // strips drawn on threads of their own
  };
  const Stats& stats() const { return stats_; }

 private:
  void collect(const DisplayObject& obj, const Transform& toPixels, double alpha, SDL_Rect clip,
               std::vector<DrawItem>& out, int depth, bool ignoreFilters);
  void collectLeaf(const DisplayObject& obj, const Transform& t, double alpha, SDL_Rect clip,
                   std::vector<DrawItem>& out);
  void collectFiltered(const DisplayObject& obj, const Transform& parentToPixels, double alpha,
                       SDL_Rect clip, std::vector<DrawItem>& out, int depth);
  CachedImage* artImage(const std::string& symbol, int w, int h);
  CachedImage* artNow(const std::string& key, const std::string& symbol, int w, int h);
  void noteArtSize(const std::string& key);
  void addArtSize(const std::string& symbol, int w, int h);
  CachedImage* nearestArt(const std::string& symbol, int w, int h);
  void aheadOfFolder(const std::string& symbol);
  // Whether this frame may still make a picture (makeWithinMs); counts the pictures left out.
  bool mayMake();
  bool drawnInStrips(SDL_Surface& surface, const SDL_Rect& area, std::size_t from);
  void aheadOfEveryFolder();
  void adoptFinishedArt();
  void dropArrivedArt();
  CachedImage* shapeImage(const Shape& s, int w, int h, double scale);
  CachedImage* textImage(const TextField& t, int pixelSize, int wrapWidth);
  TTF_Font* font(bool bold, int pixelSize);
  const std::string* svgText(const std::string& symbol);
  bool ensureTarget(int w, int h);
  SDL_Surface* directSurface();
  void drawItems(const std::vector<SDL_Rect>& dirty);
  void copyVisiblePart(const DrawItem& i, const SDL_Rect& clip);
  void logOnce(const std::string& line);

  SDL_Renderer* sdl_;
  RendererOptions options_;
  ImageCache images_;
  std::unique_ptr<ArtWorker> worker_;
  std::unique_ptr<StripThreads> strips_;
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> artSizes_;
  std::vector<std::string> wanted_;
  // The size each art symbol was last asked for at, in this frame and the one before.
  std::unordered_map<std::string, std::pair<int, int>> wantedNow_, wantedBefore_;
  // Pictures finished by the worker and not yet taken into the cache, oldest first.
  std::deque<ArtWorker::Finished> arrived_;
  std::unordered_set<std::string> arrivedKeys_;
  std::size_t arrivedBytes_ = 0;  // the pixels of arrived_
  // The bytes of pictures asked of the worker and not yet in the cache: kept out of the
  // cache's budget, so that the cache and what is on its way to it stay within it together.
  std::size_t bytesInFlight() const;
  bool adoptAll_ = false;
  bool artHeld_ = false;
  std::unordered_set<std::string> foldersAhead_;  // asked of the worker since the last reset
  std::uint64_t frameStart_ = 0;
  bool madeOne_ = false;
  bool makeAll_ = false;
  std::unordered_set<std::string> foldersMet_;    // of those, met in a frame (asked first)
  // The assets folder's folders at any depth (a game's art, the shell's), listed once.
  std::optional<std::vector<std::string>> topFolders_;
  // The filtered objects composed in this frame and the last, by the hash of what they showed.
  std::unordered_map<const DisplayObject*, std::uint64_t> compositesNow_, compositesBefore_;
  std::unordered_map<std::string, std::optional<std::string>> svgs_;
  std::vector<char> fontData_[2];
  bool fontsLoaded_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::vector<std::string> logged_;
  std::string keyBuf_;
  std::vector<DrawItem> items_, previous_;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  bool targetValid_ = false;
  bool targetsSupported_ = true;
  bool persistent_ = false;
  StageView lastView_;
  Stats stats_;
};

}  // namespace lw::frontend
