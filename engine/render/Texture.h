#pragma once
// Textures the engine bakes on the CPU (the sprite atlas, glyph atlases).
//
// Pixels are kept here as 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888, straight
// alpha); each render device uploads a texture again when its version changes,
// so a texture can be drawn by several devices (the window and an off-screen
// screenshot) and grow at run time (new glyphs) without per-frame uploads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using TextureId = std::uint16_t;
inline constexpr TextureId kNoTexture = 0;

struct TextureData {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height ARGB words, rows top to bottom
  std::uint32_t version = 1;          // bumped at every change of the pixels or size
  bool smooth = true;                 // linear filtering when scaled

  void Resize(int w, int h);
  void Touch() { ++version; }
};

class Textures {
 public:
  // Makes a texture of that size (transparent). Ids start at 1 and are never reused.
  static TextureId Create(std::string name, int width, int height);
  // The texture, or null for an unknown id.
  static TextureData* Get(TextureId id);
  static std::size_t Count();
  // Copies 8-bit RGBA pixels (rows top to bottom) into the texture `id`,
  // resized to them, or into a new texture when `id` names none. The texture's
  // id; kNoTexture when none could be made. A picture that changes (a banner
  // downloaded again) keeps its texture rather than taking a new one each time.
  static TextureId WriteRgba(TextureId id, std::string name, int width, int height, const std::uint8_t* rgba);

  static std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
  }
};

}  // namespace engine
