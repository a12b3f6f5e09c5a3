#pragma once
// Text drawn from glyph atlases (SDL2_ttf, DejaVu Sans).
//
// One Font per face and pixel size. A glyph is rasterised once, the first time
// it is drawn or measured, into that font's atlas texture (which grows when
// full); after that, drawing a run of text only adds quads to a draw list, so
// no text is rasterised anew per frame.
//
// Positions are target pixels (origin top-left, y down): `topLeft` is the top
// of the first line's box (a line is lineHeight() tall, the baseline ascent()
// below its top). '\n' starts a new line. Text is UTF-8; bad bytes draw as U+FFFD.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct _TTF_Font;

namespace engine {

enum class FontFace { Regular, Bold };

class Font {
 public:
  static constexpr int kMinSize = 4;
  static constexpr int kMaxSize = 256;

  // The font of a face at a pixel size (clamped to kMinSize..kMaxSize), made on
  // first use; null, after one error line, when the font file cannot be read.
  static Font* Get(FontFace face, int pixelSize);
  // Uses another font file for a face (fonts already made keep theirs).
  static void SetFontFile(FontFace face, std::string path);
  static const std::string& FontFile(FontFace face);
  // Closes every font (tests; SDL_ttf is shut down after the last one).
  static void CloseAll();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return size_; }
  int lineHeight() const { return lineSkip_; }
  int ascent() const { return ascent_; }
  TextureId texture() const { return texture_; }
  std::size_t glyphCount() const { return glyphs_.size(); }

  // Width of the widest line and height of all lines, in pixels.
  Vector2 Measure(std::string_view utf8);
  // Width of one line (up to the first '\n').
  float LineWidth(std::string_view utf8);
  // Adds the glyph quads of `utf8`; returns the size of the text drawn.
  Vector2 Draw(DrawList& list, std::string_view utf8, Vector2 topLeft, Color color, int sortingLayer = 0,
               int orderInLayer = 0, const void* tag = nullptr);

  // Decodes one UTF-8 code point at `i` and advances `i`.
  static char32_t NextCodePoint(std::string_view s, std::size_t& i);

 private:
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // cell in the atlas (w == 0: nothing to draw)
    float advance = 0.0f;
  };
  Font(_TTF_Font* font, int size);
  const Glyph& GlyphFor(char32_t c);
  bool Bake(char32_t c, Glyph& out);
  float Kerning(char32_t prev, char32_t c) const;

  _TTF_Font* font_;
  int size_;
  int lineSkip_ = 0, ascent_ = 0;
  TextureId texture_ = kNoTexture;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph ascii_[128];
  bool asciiBaked_[128] = {};
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;  // shelf packing in the atlas
  bool kerning_ = false;
};

}  // namespace engine
