// Rasterises the app's SVG icon into a square PNG of a given size, with the same SVG support the
// app draws its art with:  icon_png <icon.svg> <size> <out.png>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png <icon.svg> <size> <out.png>\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size < 8 || size > 1024) {
    std::fprintf(stderr, "icon_png: size %s is not between 8 and 1024\n", argv[2]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "icon_png: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (!icon || icon->w != size || icon->h != size) {
    std::fprintf(stderr, "icon_png: cannot draw %s at %d px: %s\n", argv[1], size, IMG_GetError());
    if (icon) SDL_FreeSurface(icon);
    return 1;
  }
  const int saved = IMG_SavePNG(icon, argv[3]);
  SDL_FreeSurface(icon);
  if (saved != 0) {
    std::fprintf(stderr, "icon_png: cannot write %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  return 0;
}
