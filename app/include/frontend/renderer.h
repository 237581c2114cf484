#pragma once

// Draws the display tree with an SDL renderer.
//
// Each frame the tree is flattened into a list of draw items (a cached picture or a solid
// rectangle, its pixel box, its clip, its alpha) and compared with the previous frame's list.
// The picture of the stage is kept (in the window's own surface with the software renderer, in
// a texture with a GPU renderer) and only the boxes that changed are drawn again, so a frame in
// which nothing moved draws nothing and needs no present. Pictures are cached by what they show and
// their pixel size: art rasterised from SVG, text from the font, shapes, and the composites of
// filtered objects (glow, blur).

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/stage_view.h"
#include "platform/display.h"

namespace lw::frontend {

struct RendererOptions {
  // The folder that art symbols are relative to.
  std::string assetDir;
  // The folder of DejaVu Sans; empty: the assets folder's fonts/.
  std::string fontDir;
  // Pictures past this many bytes are dropped, least recently drawn first.
  std::size_t cacheBytes = std::size_t(192) << 20;
  // The colour around and below the stage.
  std::uint32_t background = 0x000000;
  // Keep the picture in a texture even where the window's own surface would keep it (the way a
  // GPU renderer works, here on any renderer that has render targets).
  bool keepInTexture = false;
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
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Image;
  struct Item;
  struct Walk;
  void collect(const DisplayObject& obj, const Transform& toPixels, double alpha, SDL_Rect clip,
               std::vector<Item>& out, int depth, bool ignoreFilters);
  void collectLeaf(const DisplayObject& obj, const Transform& t, double alpha, SDL_Rect clip,
                   std::vector<Item>& out);
  void collectFiltered(const DisplayObject& obj, const Transform& parentToPixels, double alpha,
                       SDL_Rect clip, std::vector<Item>& out, int depth);
  Image* cached(const std::string& key);
  Image* store(const std::string& key, SDL_Surface* surface);
  Image* artImage(const std::string& symbol, int w, int h);
  Image* shapeImage(const Shape& s, int w, int h, double scale);
  Image* textImage(const TextField& t, int pixelSize, int wrapWidth);
  TTF_Font* font(bool bold, int pixelSize);
  const std::string* svgText(const std::string& symbol);
  bool ensureTarget(int w, int h);
  void drawItems(const std::vector<SDL_Rect>& dirty);
  void copyVisiblePart(const Item& i, const SDL_Rect& clip);
  void evict(bool dropUnused);
  void logOnce(const std::string& line);

  SDL_Renderer* sdl_;
  RendererOptions options_;
  std::uint64_t frame_ = 0;
  std::uint64_t nextImageId_ = 1;
  std::unordered_map<std::string, std::unique_ptr<Image>> images_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, std::optional<std::string>> svgs_;
  std::vector<char> fontData_[2];
  bool fontsLoaded_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::vector<std::string> logged_;
  std::string keyBuf_;
  std::vector<Item> items_, previous_;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  bool targetValid_ = false;
  bool targetsSupported_ = true;
  bool persistent_ = false;
  StageView lastView_;
  Stats stats_;
};

}  // namespace lw::frontend
