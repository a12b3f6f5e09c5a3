#pragma once
// PNG bytes made on the spot, for the replies of test servers (flags, banners).
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// A picture of one colour; with `band`, a white band across its middle third.
inline std::string Png(int width, int height, Uint8 r, Uint8 g, Uint8 b, bool band = false) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
  if (band) {
    SDL_Rect middle{0, height / 3, width, height / 3};
    SDL_FillRect(surface, &middle, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
  }
  std::vector<char> out(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  const bool saved = IMG_SavePNG_RW(surface, rw, 0) == 0;
  out.resize(saved ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return {out.begin(), out.end()};
}

}  // namespace testsupport
