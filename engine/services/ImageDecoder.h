#pragma once
// PNG and JPEG bytes (a downloaded flag or banner) to 8-bit RGBA pixels, rows
// top to bottom without padding. Bytes that are not such an image, a file whose
// structure is damaged or cut (see ImageStructure), or an image larger than the
// limit, give nothing and a reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A
};

class ImageDecoder {
 public:
  static constexpr int kMaxSide = 8192;
  static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
