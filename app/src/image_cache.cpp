#include "frontend/image_cache.h"

#include <algorithm>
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

CachedImage::~CachedImage() {
  if (texture) SDL_DestroyTexture(texture);
  if (surface) SDL_FreeSurface(surface);
}

CachedImage* ImageCache::store(const std::string& key, SDL_Surface* surface) {
  auto img = std::make_unique<CachedImage>();
  img->id = nextId_++;
  img->used = frame_;
  img->surface = toArgb(surface);
  if (img->surface) {
    img->texture = SDL_CreateTextureFromSurface(sdl_, img->surface);
    if (img->texture) SDL_SetTextureBlendMode(img->texture, SDL_BLENDMODE_BLEND);
    img->bytes = std::size_t(img->surface->pitch) * img->surface->h * 2;
  }
  bytes_ += img->bytes;
  ++made_;
  CachedImage* raw = img.get();
  images_[key] = std::move(img);
  return raw;
}

void ImageCache::adopt(const std::string& key, SDL_Surface* surface) {
  if (!surface) return;
  if (images_.count(key)) {
    SDL_FreeSurface(surface);
    return;
  }
  store(key, surface);
}

void ImageCache::evict(std::size_t budget, bool dropUnused) {
  if (!dropUnused && bytes_ <= budget) return;
  std::vector<std::pair<std::uint64_t, const std::string*>> old;
  for (const auto& [key, img] : images_)
    if (img->used < frame_) old.emplace_back(img->used, &key);
  std::sort(old.begin(), old.end());
  for (const auto& [used, key] : old) {
    if (!dropUnused && bytes_ <= budget) break;
    auto it = images_.find(*key);
    bytes_ -= it->second->bytes;
    images_.erase(it);
  }
}

void ImageCache::clear() {
  images_.clear();
  bytes_ = 0;
}

}  // namespace lw::frontend
