#pragma once

// The renderer's pictures, by a key that says what they show and at what pixel size. Each one is
// made once, on first use, through getOrMake; the least recently drawn go first when the cache
// is over its byte budget.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace lw::frontend {

// Has the allocator take every large block (a picture, a band of one) straight from the system
// and give it back when freed, so that the resident set follows the picture cache's budget
// rather than the highest it ever reached; also keeps the worker threads to a few shared
// arenas. Process-wide: called once at start-up by the program.
void returnLargeBlocksToTheSystem();

// Whether every pixel of an ARGB8888 surface has full alpha.
bool fullyOpaque(const SDL_Surface& s);
// Marks a surface whose every pixel is opaque (by its blend mode: none), so that the cache
// need not look at its pixels again on the main thread; for surfaces made on other threads.
void markIfOpaque(SDL_Surface* s);

// A cached picture: the texture is what the GPU (or the software renderer) draws; the surface
// stays for composing filtered objects on the CPU, except where the texture's own pixels can be
// read back (the software renderer's), so that a picture is held once, not twice. An image that
// failed to make has neither, so the failure is not retried every frame. Its serial id is never
// reused, so a picture dropped from the cache and a new one made at the same address are never
// taken for each other.
struct CachedImage {
  std::uint64_t id = 0;
  SDL_Surface* surface = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* view = nullptr;  // the texture's own pixels, when they are read back
  int w = 0, h = 0;
  std::size_t bytes = 0;
  std::uint64_t used = 0;  // the frame it was last drawn in
  // Every pixel fully opaque: drawn at full alpha it is copied rather than blended, which the
  // software renderer does several times faster, stretched above all.
  bool opaque = false;
  // A stand-in made ahead (a small copy of art not yet drawn): dropped only after every other
  // picture not drawn in this frame, as it costs little to keep and a first visit draws from it.
  bool standIn = false;
  bool drawable() const { return texture || surface; }
  CachedImage() = default;
  CachedImage(const CachedImage&) = delete;
  CachedImage& operator=(const CachedImage&) = delete;
  ~CachedImage();
};

class ImageCache {
 public:
  explicit ImageCache(SDL_Renderer* sdl);

  // Starts a frame: pictures used from now on count as drawn in it.
  void beginFrame() {
    ++frame_;
    made_ = 0;
  }
  // The picture under key, made by make() (a new surface, or nullptr when it cannot be made)
  // when there is none yet.
  template <class Make>
  CachedImage* getOrMake(const std::string& key, Make&& make) {
    if (CachedImage* img = find(key)) return img;
    return store(key, make());
  }
  // The picture under key if there is one (it counts as drawn in this frame).
  CachedImage* find(const std::string& key) {
    auto it = images_.find(key);
    if (it == images_.end()) return nullptr;
    it->second->used = frame_;
    return it->second.get();
  }
  // Takes over a surface made elsewhere, unless the key already has a picture (then the surface
  // is freed); standIn marks a stand-in made ahead.
  void adopt(const std::string& key, SDL_Surface* surface, bool standIn = false);
  // Drops the pictures not drawn in this frame, least recently drawn first, until the cache is
  // within budget; every one of them with dropUnused.
  void evict(std::size_t budget, bool dropUnused);
  // Drops pictures drawn neither in this frame nor in the one before, in the same order, until
  // `incoming` more bytes fit in the budget: room made before a frame takes in new pictures, so
  // the cache does not first grow past its budget by all of them.
  void makeRoom(std::size_t budget, std::size_t incoming);
  void clear();
  // The picture's pixels for the CPU (straight-alpha ARGB8888), or nullptr; valid while the
  // picture is cached.
  const SDL_Surface* pixels(CachedImage& img);

  // Whether pixels() gives every picture's pixels without a copy kept beside its texture.
  bool readablePictures() const { return readableTextures_; }
  // Pictures from now on kept as surfaces alone, with no texture made of them (for a renderer
  // that draws them itself into the window's surface): a picture made on another thread then
  // costs the main thread nothing to take in, and is held once.
  void keepSurfacesOnly() { surfacesOnly_ = true; }
  // The picture's texture, made now from its surface if it has none yet; nullptr if neither.
  SDL_Texture* texture(CachedImage& img);
  std::size_t size() const { return images_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t madeThisFrame() const { return made_; }

 private:
  CachedImage* store(const std::string& key, SDL_Surface* surface);
  void dropOldest(std::size_t budget, std::uint64_t before);

  SDL_Renderer* sdl_;
  bool readableTextures_ = false;
  bool surfacesOnly_ = false;
  // The window's own pixel format where it has ARGB's layout without its alpha: opaque
  // pictures are kept in it, so that drawing one copies rows (or stretches them) with no
  // conversion of each pixel.
  Uint32 opaqueFormat_ = Uint32(SDL_PIXELFORMAT_ARGB8888);
  std::uint64_t frame_ = 0;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::string, std::unique_ptr<CachedImage>> images_;
  std::size_t bytes_ = 0;
  std::size_t made_ = 0;
};

}  // namespace lw::frontend
