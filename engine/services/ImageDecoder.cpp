/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels through SDL_image. The leading bytes
 * pick the format, ImageStructure then vets the whole file, and only after that does a decoder see
 * it. The decoded surface is measured again, converted to one pixel layout and copied out row by
 * row. Each early exit goes through one helper, which fills the caller's error text when a place
 * for it was given.
 */
#include "engine/services/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/services/ImageStructure.h"

namespace engine {
namespace {

bool IsPng(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff; }

}  // namespace

std::optional<RgbaImage> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<RgbaImage> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // Only the two formats we expect; SDL_image would try many more.
  const bool png = IsPng(bytes);
  if (!png && !IsJpeg(bytes)) return fail("not a PNG or JPEG image");
  // libpng and libjpeg retry and warn on damaged input, for seconds on some
  // cut files; what does not pass the structure check never reaches them.
  if (std::string problem = png ? ImageStructure::PngProblem(bytes, kMaxSide) : ImageStructure::JpegProblem(bytes, kMaxSide);
      !problem.empty())
    return fail(problem);
  // The codecs are set up once per process, even when several threads decode their first image
  // together.
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail(std::string("cannot read the bytes: ") + SDL_GetError());
  // The 1 hands rw over to SDL_image, which closes it on success and on failure, so no exit below
  // frees it.
  SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG");
  if (!decoded) return fail(std::string("cannot decode the image: ") + IMG_GetError());
  if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
    SDL_FreeSurface(decoded);
    return fail("image size out of range");
  }
  // RGBA32 names a byte order, not a packed integer: R, G, B, A in memory on little and big endian
  // machines alike, as RgbaImage promises.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return fail(std::string("cannot convert the image: ") + SDL_GetError());

  RgbaImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  image.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // SDL may pad rows, so pitch can exceed rowBytes; one copy of the whole block would carry the
  // padding into the pixels and slant the image.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixels.data() + rowBytes * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                rowBytes);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
