/*
 * Bakes glyphs with SDL_ttf into one atlas texture and remembers their metrics. Glyph looks in its
 * cache first; on a miss it gets the face for the size and weight, renders the glyph and packs it
 * in rows from left to right, top to bottom. Baked glyphs are neither moved nor dropped, so
 * texture coordinates handed out stay valid and generation can be constant.
 */
#include "engine/ui/TtfUiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine::ui {

TtfUiFont::TtfUiFont() = default;

TtfUiFont::~TtfUiFont() {
  for (auto& [k, f] : faces_)
    if (f) TTF_CloseFont(f);
}

TtfUiFont& TtfUiFont::Shared() {
  static TtfUiFont font;
  return font;
}

// Failures are cached as null too, so a missing font is not opened again for each glyph, and
// failed_ limits the log to one message. Size and weight share the key: 24 regular is 48, 24 bold
// is 49.
_TTF_Font* TtfUiFont::Face(int px, bool bold) {
  px = std::clamp(px, 4, 256);
  const int key = px * 2 + (bold ? 1 : 0);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!failed_) Log::Error(std::string("ui: SDL_ttf: ") + TTF_GetError());
    failed_ = true;
    return faces_[key] = nullptr;
  }
  const std::string& path = engine::Font::FontFile(bold ? FontFace::Bold : FontFace::Regular);
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f && !failed_) {
    Log::Error("ui: cannot open font " + path + ": " + TTF_GetError());
    failed_ = true;
  }
  return faces_[key] = f;
}

// Line metrics come from the regular face for bold text as well. Without a face they fall back to
// fixed shares of the pixel size, so layout still gets usable heights.
float TtfUiFont::Ascent(int px) {
  TTF_Font* f = Face(px, false);
  return f ? static_cast<float>(TTF_FontAscent(f)) : 0.8f * static_cast<float>(px);
}
float TtfUiFont::Descent(int px) {
  TTF_Font* f = Face(px, false);
  // SDL_ttf reports the descent as negative, while UiFont promises a positive distance.
  return f ? static_cast<float>(-TTF_FontDescent(f)) : 0.2f * static_cast<float>(px);
}
float TtfUiFont::LineHeight(int px) {
  TTF_Font* f = Face(px, false);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.2f * static_cast<float>(px);
}

bool TtfUiFont::Glyph(char32_t cp, int px, bool bold, bool italic, GlyphMetrics& out) {
  // Bit 0 is italic, bit 1 bold, bits 2 to 11 the size, and the code point starts at bit 12; the
  // clamp keeps the size in its ten bits. 'A' at 24 bold is 266240 + 96 + 2 = 266338.
  const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 12) | (static_cast<std::uint64_t>(std::clamp(px, 1, 1023)) << 2) |
                            (bold ? 2u : 0u) | (italic ? 1u : 0u);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    out = it->second;
    return true;
  }
  TTF_Font* f = Face(px, bold);
  if (!f) return false;
  // The SDL_ttf calls used here take 16-bit characters, so higher code points count as not
  // provided.
  if (cp > 0xFFFF || !TTF_GlyphIsProvided(f, static_cast<Uint16>(cp))) return false;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  // The upright and italic glyphs share one face, so the style is set anew before measuring and
  // rendering.
  TTF_SetFontStyle(f, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  TTF_GlyphMetrics(f, static_cast<Uint16>(cp), &minx, &maxx, &miny, &maxy, &adv);
  GlyphMetrics m;
  m.advance = static_cast<float>(adv);
  if (cp != U' ' && maxx > minx) {
    SDL_Surface* s = TTF_RenderGlyph_Blended(f, static_cast<Uint16>(cp), SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (argb) {
      if (texture_ == 0) texture_ = Textures::Create("ui-glyphs", atlasSize_, atlasSize_);
      TextureData* tex = Textures::Get(texture_);
      // Starts a new row below the tallest glyph of this one, leaving one pixel between
      // neighbours. At pen 2040 a glyph 10 wide needs 2051 of 2048 and wraps.
      if (penX_ + argb->w + 1 > atlasSize_) penX_ = 1, penY_ += rowH_ + 1, rowH_ = 0;
      // If the atlas has no room left, the glyph is cached with its advance and texture 0: it
      // takes up space but is not drawn.
      if (tex && penY_ + argb->h + 1 <= atlasSize_) {
        for (int y = 0; y < argb->h; ++y) {
          // Rows are copied one by one because the surface's pitch may be wider than its pixels.
          const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
          std::copy(row, row + argb->w,
                    tex->pixels.begin() + static_cast<std::ptrdiff_t>((penY_ + y) * atlasSize_ + penX_));
        }
        tex->Touch();
        const float a = static_cast<float>(atlasSize_);
        const float ascent = static_cast<float>(TTF_FontAscent(f));
        m.texture = texture_;
        m.x0 = 0;
        m.x1 = static_cast<float>(argb->w);
        // The top of the rendered surface lies at the font's ascent, so y1 pairs with v0, the
        // upper row in the atlas.
        m.y1 = ascent;
        m.y0 = ascent - static_cast<float>(argb->h);
        m.u0 = static_cast<float>(penX_) / a;
        m.v0 = static_cast<float>(penY_) / a;
        m.u1 = static_cast<float>(penX_ + argb->w) / a;
        m.v1 = static_cast<float>(penY_ + argb->h) / a;
        penX_ += argb->w + 1;
        rowH_ = std::max(rowH_, argb->h);
      }
      SDL_FreeSurface(argb);
    }
  }
  glyphs_.emplace(key, m);
  out = m;
  return true;
}

}  // namespace engine::ui
