#pragma once
// Checks of an encoded image's outer structure, made before any decoder sees
// the bytes: a damaged or cut file is refused here in one pass over it, so
// that the decoders, which retry and warn on such input, never run on it.
//
// PNG: the signature; every chunk whole, with a valid type and a matching
// CRC; IHDR first and valid (size within the limit, a known bit depth and
// colour type); PLTE before the image data, and present for palette images;
// tRNS of the length its colour type allows; at least one IDAT, in one run;
// no unknown critical chunk; IEND last.
//
// JPEG: SOI first; every marker segment whole; a frame header (SOF) with a
// size within the limit before the first scan; at least one scan; EOI after
// the last scan's data.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class ImageStructure {
 public:
  // An empty string when the bytes pass; otherwise the reason.
  static std::string PngProblem(std::span<const std::uint8_t> bytes, int maxSide);
  static std::string JpegProblem(std::span<const std::uint8_t> bytes, int maxSide);
  // The CRC-32 that PNG chunks carry (over the chunk's type and data).
  static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
