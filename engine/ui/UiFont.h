#pragma once
// The seam between labels and a glyph source. Labels lay text out with these
// metrics and draw glyph quads from the texture the font names; the font bakes
// glyphs into its atlas on first use (never per frame once warm).
//
// Pixel sizes are target pixels: a label asks for its size in canvas units
// times the canvas scale, so that glyphs are baked at the size they are shown.
#include <cstdint>

namespace engine::ui {

struct GlyphMetrics {
  float advance = 0;                 // pixels to the next pen position
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // glyph box from the pen on the baseline, y up, pixels
  std::uint16_t texture = 0;         // render TextureId; 0: nothing to draw (space)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class UiFont {
 public:
  virtual ~UiFont() = default;
  // Metrics of a code point at a pixel size; false when the font has no glyph for it.
  virtual bool Glyph(char32_t codePoint, int pixelSize, bool bold, bool italic, GlyphMetrics& out) = 0;
  virtual float Ascent(int pixelSize) = 0;   // above the baseline, pixels
  virtual float Descent(int pixelSize) = 0;  // below the baseline, pixels (positive)
  virtual float LineHeight(int pixelSize) = 0;
  // Changes whenever texture coordinates handed out before may have moved (an atlas re-pack).
  virtual std::uint32_t generation() const = 0;

  // The font labels use; null until the app (or a test) sets one: labels then draw nothing.
  static UiFont* Default() { return default_; }
  static void SetDefault(UiFont* font) { default_ = font; }

 protected:
  UiFont() = default;
  UiFont(const UiFont&) = default;
  UiFont& operator=(const UiFont&) = default;

 private:
  static inline UiFont* default_ = nullptr;
};

}  // namespace engine::ui
