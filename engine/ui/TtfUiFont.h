#pragma once
// The labels' glyph source on SDL2_ttf: the render module's font file (DejaVu
// Sans), one face per pixel size and weight, glyphs baked once into a shared
// atlas texture on first use.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/UiFont.h"

struct _TTF_Font;

namespace engine::ui {

class TtfUiFont : public UiFont {
 public:
  TtfUiFont();
  ~TtfUiFont() override;
  TtfUiFont(const TtfUiFont&) = delete;
  TtfUiFont& operator=(const TtfUiFont&) = delete;

  // The font every label uses when none is set (made on first call).
  static TtfUiFont& Shared();

  bool Glyph(char32_t codePoint, int pixelSize, bool bold, bool italic, GlyphMetrics& out) override;
  float Ascent(int pixelSize) override;
  float Descent(int pixelSize) override;
  float LineHeight(int pixelSize) override;
  std::uint32_t generation() const override { return 1; }
  std::size_t glyphCount() const { return glyphs_.size(); }

 private:
  _TTF_Font* Face(int pixelSize, bool bold);
  std::unordered_map<int, _TTF_Font*> faces_;
  std::unordered_map<std::uint64_t, GlyphMetrics> glyphs_;
  std::uint16_t texture_ = 0;
  int atlasSize_ = 2048;
  int penX_ = 1, penY_ = 1, rowH_ = 0;
  bool failed_ = false;
};

}  // namespace engine::ui
