#include "engine/services/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Encodes RGBA pixels with SDL_image, as a server would have made them.
std::vector<std::uint8_t> Encode(bool png, int width, int height, const std::vector<std::uint8_t>& rgba) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                rgba.data() + static_cast<std::size_t>(y * width * 4), static_cast<std::size_t>(width * 4));
  std::vector<std::uint8_t> out(256 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  const int rc = png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, 95);
  EXPECT_EQ(rc, 0) << IMG_GetError();
  out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return out;
}

const std::vector<std::uint8_t> kPixels3x2 = {255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,
                                              255, 255, 255, 0,  10, 20, 30, 128, 0, 0, 0,   255};

std::vector<std::uint8_t> Encode3x2Png() { return Encode(true, 3, 2, kPixels3x2); }

TEST(ImageDecoder, PngKeepsExactPixelsAndAlpha) {
  const auto image = ImageDecoder::Decode(Encode3x2Png());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 3);
  ASSERT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, kPixels3x2);
}

TEST(ImageDecoder, JpegDecodesToOpaqueRgba) {
  // One flat colour, so that the lossy encoding keeps every pixel close to it.
  const std::uint8_t orange[4] = {230, 120, 20, 255};
  std::vector<std::uint8_t> flat;
  for (int i = 0; i < 16 * 8; ++i) flat.insert(flat.end(), orange, orange + 4);
  const auto image = ImageDecoder::Decode(Encode(false, 16, 8, flat));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 8);
  ASSERT_EQ(image->pixels.size(), flat.size());
  for (std::size_t i = 0; i < flat.size(); ++i) EXPECT_NEAR(image->pixels[i], flat[i], 8) << "byte " << i;
}

TEST(ImageDecoder, BytesThatAreNotAnImageGiveAReason) {
  auto png = Encode3x2Png();
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'<', 'h', 't', 'm', 'l', '>'},
      std::vector<std::uint8_t>(png.begin(), png.begin() + 20),  // cut after the signature
  };
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
