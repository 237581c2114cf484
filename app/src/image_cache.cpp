#include "frontend/image_cache.h"

#include <malloc.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace lw::frontend {

namespace {

SDL_Surface* toArgb(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

void returnLargeBlocksToTheSystem() {
// glibc's knobs; the browser's allocator has neither them nor several arenas.
#if defined(M_MMAP_THRESHOLD) && defined(M_ARENA_MAX)
  // A fixed threshold also stops glibc from raising it after each large free, which would
  // otherwise keep every later picture in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
  mallopt(M_ARENA_MAX, 4);
#endif
}

bool fullyOpaque(const SDL_Surface& s) {
  if (s.format->format != SDL_PIXELFORMAT_ARGB8888 || s.w <= 0 || s.h <= 0) return false;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s.pixels) + std::size_t(y) * std::size_t(s.pitch));
    std::uint32_t all = 0xFF000000u;
    for (int x = 0; x < s.w; ++x) all &= row[x];
    if (all < 0xFF000000u) return false;
  }
  return true;
}

void markIfOpaque(SDL_Surface* s) {
  if (s && fullyOpaque(*s)) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
}

CachedImage::~CachedImage() {
  if (view) SDL_FreeSurface(view);
  if (texture) SDL_DestroyTexture(texture);
  if (surface) SDL_FreeSurface(surface);
}

ImageCache::ImageCache(SDL_Renderer* sdl) : sdl_(sdl) {
  // Whether a streaming texture hands back the pixels it was given when locked (the software
  // renderer's keep them in memory; a GPU renderer's give a buffer to write into): tried once
  // on one pixel rather than assumed from the renderer's name.
  SDL_Texture* t =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 1, 1);
  SDL_RendererInfo info{};
  if (t && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    const std::uint32_t probe = 0x80A1B2C3;
    void* px = nullptr;
    int pitch = 0;
    if (SDL_UpdateTexture(t, nullptr, &probe, 4) == 0 &&
        SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
      readableTextures_ = *static_cast<const std::uint32_t*>(px) == probe;
      SDL_UnlockTexture(t);
    }
    // The software renderer draws into the window's surface, made before the renderer.
    SDL_Window* window = SDL_RenderGetWindow(sdl_);
    SDL_Surface* ws = window ? SDL_GetWindowSurface(window) : nullptr;
    if (ws && ws->format->format == SDL_PIXELFORMAT_RGB888) opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
  }
  if (t) SDL_DestroyTexture(t);
}

CachedImage* ImageCache::store(const std::string& key, SDL_Surface* surface) {
  auto img = std::make_unique<CachedImage>();
  img->id = nextId_++;
  img->used = frame_;
  img->surface = toArgb(surface);
  if (img->surface) {
    SDL_Surface* s = img->surface;
    img->w = s->w, img->h = s->h;
    // Surfaces made elsewhere come marked; small ones made here are looked at (a few
    // microseconds); large ones made here are taken as blended.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(s, &mode);
    img->opaque = mode == SDL_BLENDMODE_NONE ||
                  (std::int64_t(s->w) * s->h <= 256 * 256 && fullyOpaque(*s));
    std::size_t one = std::size_t(s->pitch) * s->h;
    if (surfacesOnly_) {
      img->bytes = one;
      bytes_ += img->bytes;
      ++made_;
      CachedImage* raw = img.get();
      images_[key] = std::move(img);
      return raw;
    }
    if (readableTextures_) {
      // RGB888 is ARGB8888's layout with the alpha byte unused: the opaque pixels copied in
      // keep their full alpha there, so they read back the same.
      img->texture =
          SDL_CreateTexture(sdl_, img->opaque ? opaqueFormat_ : Uint32(SDL_PIXELFORMAT_ARGB8888),
                            SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
      if (img->texture && SDL_UpdateTexture(img->texture, nullptr, s->pixels, s->pitch) == 0) {
        SDL_FreeSurface(s);
        img->surface = nullptr;
      } else if (img->texture) {
        SDL_DestroyTexture(img->texture);
        img->texture = nullptr;
      }
    }
    if (!img->texture) img->texture = SDL_CreateTextureFromSurface(sdl_, s);
    if (img->texture) SDL_SetTextureBlendMode(img->texture, SDL_BLENDMODE_BLEND);
    img->bytes = one * (img->surface ? 2 : 1);
  }
  bytes_ += img->bytes;
  ++made_;
  CachedImage* raw = img.get();
  images_[key] = std::move(img);
  return raw;
}

void ImageCache::adopt(const std::string& key, SDL_Surface* surface, bool standIn) {
  if (!surface) return;
  if (images_.count(key)) {
    SDL_FreeSurface(surface);
    return;
  }
  store(key, surface)->standIn = standIn;
}

void ImageCache::evict(std::size_t budget, bool dropUnused) {
  if (dropUnused) budget = 0;
  dropOldest(budget, frame_);
}

void ImageCache::makeRoom(std::size_t budget, std::size_t incoming) {
  if (frame_ < 2) return;
  dropOldest(budget > incoming ? budget - incoming : 0, frame_ - 1);
}

// Drops pictures last drawn before frame `before` until the cache is within budget.
void ImageCache::dropOldest(std::size_t budget, std::uint64_t before) {
  if (bytes_ <= budget) return;
  // Least recently drawn first, stand-ins made ahead after all the others.
  std::vector<std::tuple<bool, std::uint64_t, const std::string*>> old;
  for (const auto& [key, img] : images_)
    if (img->used < before) old.emplace_back(img->standIn, img->used, &key);
  std::sort(old.begin(), old.end());
  for (const auto& [standIn, used, key] : old) {
    if (bytes_ <= budget) break;
    auto it = images_.find(*key);
    bytes_ -= it->second->bytes;
    images_.erase(it);
  }
}

SDL_Texture* ImageCache::texture(CachedImage& img) {
  if (!img.texture && img.surface) {
    img.texture = SDL_CreateTextureFromSurface(sdl_, img.surface);
    if (img.texture) SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
  }
  return img.texture;
}

const SDL_Surface* ImageCache::pixels(CachedImage& img) {
  if (img.surface) return img.surface;
  if (img.view) return img.view;
  if (!img.texture || !readableTextures_) return nullptr;
  void* px = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(img.texture, nullptr, &px, &pitch) != 0) return nullptr;
  // The software renderer's texture memory stays where it is until the texture is destroyed.
  img.view =
      SDL_CreateRGBSurfaceWithFormatFrom(px, img.w, img.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_UnlockTexture(img.texture);
  return img.view;
}

void ImageCache::clear() {
  images_.clear();
  bytes_ = 0;
}

}  // namespace lw::frontend
