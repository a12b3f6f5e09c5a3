/*
 * Feeds ImageDecoder::Decode with whole and damaged images and checks the pixels or the reason it
 * gives. Whole images are encoded on the spot by SDL_image; PNG files with special or faulty
 * content are put together by Png from the output of Chunk and Header, with PutBig32 writing the
 * numbers. The damage tests cut or change such files at offsets that follow from the chunk sizes,
 * so a change to these helpers also moves those offsets. Damaged input has to be refused quickly
 * and for the right reason.
 */
#include "engine/services/ImageDecoder.h"
#include "engine/services/ImageStructure.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Encodes RGBA pixels with SDL_image, as a server would have made them.
std::vector<std::uint8_t> Encode(bool png, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // The RGBA32 format means the bytes lie in memory as R, G, B, A on any machine, matching the
  // input vector.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Copied row by row because the pitch of a surface may be larger than width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                rgba.data() + static_cast<std::size_t>(y * width * 4), static_cast<std::size_t>(width * 4));
  // The memory stream cannot grow, so the encoded image has to fit into these 256 KiB.
  std::vector<std::uint8_t> out(256 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The 0 after rw keeps the stream open, because its position is still needed to find the encoded
  // size.
  const int rc = png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, 95);
  EXPECT_EQ(rc, 0) << IMG_GetError();
  out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return out;
}

// Six pixels of four bytes. The white one with alpha 0 and the (10, 20, 30) one with alpha 128
// would come back changed if colours were cleared or multiplied by alpha.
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
  // A tolerance of 8 per byte allows for the JPEG loss. Each fourth byte is alpha, which JPEG does
  // not store, so the decoder has to fill in 255.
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

// PNG files written chunk by chunk, for the damaged forms a download can take.
using Bytes = std::vector<std::uint8_t>;

// Highest byte first, as PNG requires: 0x0102 becomes 0, 0, 1, 2.
void PutBig32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Builds length, type, data and CRC, which is 12 bytes plus the data. A given length replaces the
// true one in the length field only; the data stays as it is.
Bytes Chunk(const char* type, const Bytes& data, std::optional<std::uint32_t> length = {}) {
  Bytes out;
  PutBig32(out, length.value_or(static_cast<std::uint32_t>(data.size())));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  // In PNG the CRC covers type and data but not the length, so a chunk with a false length still
  // carries a matching CRC.
  PutBig32(out, ImageStructure::Crc32(body));
  return out;
}

Bytes Png(std::initializer_list<Bytes> chunks) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// The data is 13 bytes, so the chunk has 25; with the 8-byte signature the next chunk starts at
// offset 33. Colour type 2 is RGB and 3 is a palette image. The three zeros are compression,
// filter and interlace method.
Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t colourType = 2) {
  Bytes data;
  PutBig32(data, width);
  PutBig32(data, height);
  data.insert(data.end(), {depth, colourType, 0, 0, 0});
  return Chunk("IHDR", data);
}

// One RGB pixel per row, two rows: (10, 20, 30) and (40, 50, 60), deflated.
const Bytes kRgb1x2Data = {0x78, 0x9c, 0x63, 0xe0, 0x12, 0x91, 0x63, 0xd0, 0x30, 0xb2, 0x01, 0x00, 0x02, 0x74, 0x00, 0xd3};
// PNG stores each sample here in 16 bits, high byte first, even for 8-bit images: 0, 10 means 10.
const Bytes kTransparent = {0, 10, 0, 20, 0, 30};  // the first pixel's colour

TEST(ImageDecoder, PngWithTransparencyChunkDecodes) {
  const auto image = ImageDecoder::Decode(
      Png({Header(1, 2), Chunk("tRNS", kTransparent), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}));
  ASSERT_TRUE(image);
  // The pixel whose colour matches the tRNS entry gets alpha 0, and the other one stays opaque.
  EXPECT_EQ(image->pixels, (Bytes{10, 20, 30, 0, 40, 50, 60, 255}));
}

TEST(ImageDecoder, DamagedOrCutFilesAreRefusedBeforeDecodingAndAtOnce) {
  const Bytes whole = Png({Header(1, 2), Chunk("tRNS", kTransparent), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})});
  Bytes badCrc = whole;
  // Offset 33 is the start of the tRNS chunk, and 8 more skip its length and type. The stored CRC
  // stays as it was and no longer fits.
  badCrc[33 + 8] ^= 0x01;  // a byte of the tRNS data
  Bytes jpeg = Encode(false, 16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 200));
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;  // part of the message
  };
  // The tRNS chunk takes 18 bytes from offset 33: cutting at 33 + 11 leaves 3 of its 6 data bytes,
  // and at 33 + 18 ends the file just behind it. An empty IEND is the last 12 bytes, and the JPEG
  // end marker the last 2. In the last case the segment claims 0x4000 = 16384 bytes, but only one
  // follows.
  const Case cases[] = {
      // These three made libpng warn in a loop for seconds.
      {"transparency chunk with a huge length, file cut after it",
       [] { Bytes b = Png({Header(1, 2)}); Bytes t = Chunk("tRNS", {0, 10}, 0x7ffffff0u); b.insert(b.end(), t.begin(), t.begin() + 10); return b; }(),
       "cut short"},
      {"cut inside the transparency chunk", Bytes(whole.begin(), whole.begin() + 33 + 11), "cut short"},
      {"cut right after the transparency chunk", Bytes(whole.begin(), whole.begin() + 33 + 18), "cut short"},
      {"damaged transparency chunk", badCrc, "CRC"},
      {"transparency of the wrong length",
       Png({Header(1, 2), Chunk("tRNS", {0, 10}), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}), "transparency"},
      {"cut before IEND", Bytes(whole.begin(), whole.end() - 12), "IEND"},
      {"no IHDR first", Png({Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}), "IHDR"},
      {"no image data", Png({Header(1, 2), Chunk("IEND", {})}), "image data"},
      {"too wide", Png({Header(ImageDecoder::kMaxSide + 1, 2), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}),
       "size"},
      {"zero height", Png({Header(1, 0), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}), "size"},
      {"bad bit depth", Png({Header(1, 2, 3), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}), "bit depth"},
      {"palette image without palette", Png({Header(1, 2, 8, 3), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}),
       "palette"},
      {"unknown critical chunk", Png({Header(1, 2), Chunk("ABCD", {}), Chunk("IDAT", kRgb1x2Data), Chunk("IEND", {})}),
       "critical"},
      {"JPEG cut in half", Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)), "JPEG"},
      {"JPEG without its end marker", Bytes(jpeg.begin(), jpeg.end() - 2), "EOI"},
      {"JPEG with a segment running past the end", Bytes{0xff, 0xd8, 0xff, 0xe0, 0x40, 0x00, 0x01}, "cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ImageDecoder::Decode(c.bytes, &error));
    const auto took = std::chrono::steady_clock::now() - start;
    // The reason is compared as well, so that a file refused for some other fault than the one
    // under test does not pass.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Far below the seconds a decoder stuck in warnings would take.
    EXPECT_LT(took, std::chrono::milliseconds(50));
  }
  // The whole files pass the same checks.
  EXPECT_TRUE(ImageDecoder::Decode(whole));
  // Shows that the two cut JPEG cases fail because of the cut and not because of the source image.
  EXPECT_TRUE(ImageDecoder::Decode(jpeg));
}

}  // namespace
}  // namespace engine
