/*
 * Turns UTF-8 text into textured quads, using one glyph atlas per face and pixel size. Get finds
 * or opens a font in a process-wide set that owns them all. Measure, LineWidth and Draw decode the
 * text with NextCodePoint and fetch each glyph through GlyphFor, which calls Bake the first time a
 * character is met. Bake packs the bitmap into the atlas in rows from left to right, and may make
 * the texture taller, so texture coordinates are valid only for the height they were computed
 * from.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Fonts and failures are keyed by face and clamped size. A key in `failed` makes Get return null
// at once, so a missing file is neither reopened nor logged again on later calls.
struct FontSet {
  std::string files[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts;
  std::map<std::pair<int, int>, bool> failed;
  bool ttfStarted = false;
};
FontSet& Set() {
  static FontSet set;
  return set;
}

constexpr int kAtlasWidth = 512;
constexpr int kAtlasMaxHeight = 4096;

}  // namespace

Font* Font::Get(FontFace face, int pixelSize) {
  FontSet& set = Set();
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  const auto key = std::make_pair(static_cast<int>(face), size);
  if (auto it = set.fonts.find(key); it != set.fonts.end()) return it->second.get();
  if (set.failed.count(key)) return nullptr;
  if (!set.ttfStarted) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
      // Only this key is marked, so a request for another face or size tries to start SDL_ttf
      // again.
      set.failed[key] = true;
      return nullptr;
    }
    set.ttfStarted = true;
  }
  const std::string& file = set.files[static_cast<int>(face)];
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) {
    Log::Error("cannot open the font " + file + " (Debian package fonts-dejavu-core): " + TTF_GetError() +
               "; text of this face is not drawn");
    set.failed[key] = true;
    return nullptr;
  }
  // The set keeps ownership; callers get a plain pointer that lasts until CloseAll.
  auto font = std::unique_ptr<Font>(new Font(f, size));
  Font* raw = font.get();
  set.fonts.emplace(key, std::move(font));
  return raw;
}

void Font::SetFontFile(FontFace face, std::string path) {
  Set().files[static_cast<int>(face)] = std::move(path);
  // Forgetting the failures lets sizes that could not be opened be tried again with the new path.
  Set().failed.clear();
}

const std::string& Font::FontFile(FontFace face) { return Set().files[static_cast<int>(face)]; }

void Font::CloseAll() {
  FontSet& set = Set();
  // Fonts go first, because their destructors call TTF_CloseFont, which needs SDL_ttf still
  // running.
  set.fonts.clear();
  set.failed.clear();
  if (set.ttfStarted) TTF_Quit();
  set.ttfStarted = false;
}

Font::Font(TTF_Font* font, int size) : font_(font), size_(size) {
  lineSkip_ = TTF_FontLineSkip(font_);
  ascent_ = TTF_FontAscent(font_);
  kerning_ = TTF_GetFontKerning(font_) != 0;
  texture_ = Textures::Create("glyphs " + std::to_string(size), kAtlasWidth, 128);
}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

// Needs i < s.size(), and always consumes at least one byte, so the callers' loops end. The lead
// byte gives the number of continuation bytes, each adding six bits: E2 82 AC starts as 2, becomes
// 130, then 0x20AC.
char32_t Font::NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) extra = 1, cp = b0 & 0x1Fu;
  else if ((b0 & 0xF0) == 0xE0) extra = 2, cp = b0 & 0x0Fu;
  else if ((b0 & 0xF8) == 0xF0) extra = 3, cp = b0 & 0x07u;
  else return 0xFFFD;
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it is decoded next as a start of its own; a stray
    // '\n' after a cut sequence still breaks the line.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  }
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

// Returns false only when the metrics cannot be read. In the other cases without a bitmap it
// returns true with the advance set and w left at 0, so the text keeps its spacing and Draw adds
// no quad.
bool Font::Bake(char32_t c, Glyph& out) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c))) c = TTF_GlyphIsProvided32(font_, 0xFFFD) ? 0xFFFD : '?';
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  out.advance = static_cast<float>(advance);
  if (c == ' ' || c == '\t' || maxx <= minx) return true;  // nothing to draw
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (!rendered) return true;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!s) return true;
  TextureData* tex = Textures::Get(texture_);
  // The 2 covers the one-pixel gaps to the left and right; a wider glyph would not fit even on an
  // empty row.
  if (!tex || s->w + 2 > tex->width) {
    SDL_FreeSurface(s);
    return true;
  }
  // The row is full, so a new one starts below its tallest glyph, one pixel apart to keep
  // neighbouring cells from touching.
  if (penX_ + s->w + 1 > tex->width) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + s->h + 1 > tex->height) {
    // Grow the atlas downwards, keeping what is baked (cells are in pixels, so they stay valid).
    int h = tex->height;
    while (penY_ + s->h + 1 > h) h *= 2;
    if (h > kAtlasMaxHeight) {
      static bool reported = false;
      if (!reported) Log::Error("glyph atlas full; further glyphs are not drawn");
      reported = true;
      SDL_FreeSurface(s);
      return true;
    }
    // The width never changes, so each old row goes back to the same offset. For example, at penY_
    // 120 a glyph 20 high needs 141 rows, and a height of 128 doubles to 256.
    std::vector<std::uint32_t> old = std::move(tex->pixels);
    const int oldH = tex->height;
    tex->Resize(tex->width, h);
    std::copy(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(oldH) * tex->width, tex->pixels.begin());
  }
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // pitch is in bytes and may exceed the row's pixels, hence the byte pointer for stepping.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    std::uint32_t* dst = tex->pixels.data() + static_cast<std::ptrdiff_t>(penY_ + y) * tex->width + penX_;
    // Keeps only the coverage in alpha and forces the colour to white, so that the vertex colour
    // alone tints the text.
    for (int x = 0; x < s->w; ++x) dst[x] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
  }
  SDL_UnlockSurface(s);
  out.x = penX_;
  out.y = penY_;
  out.w = s->w;
  out.h = s->h;
  penX_ += s->w + 1;
  rowHeight_ = std::max(rowHeight_, s->h);
  SDL_FreeSurface(s);
  tex->Touch();
  return true;
}

const Font::Glyph& Font::GlyphFor(char32_t c) {
  if (c < 128) {
    if (!asciiBaked_[c]) {
      // Marked before baking, so a glyph that fails is not tried again; its empty entry is served
      // from then on.
      asciiBaked_[c] = true;
      Bake(c, ascii_[c]);
    }
    return ascii_[c];
  }
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  Bake(c, g);
  // Failed glyphs are cached here too. References into an unordered_map survive later insertions,
  // so the returned glyph stays valid while others are baked.
  return glyphs_.emplace(c, g).first->second;
}

float Font::Kerning(char32_t prev, char32_t c) const {
  // A prev of 0 means the start of a line, where there is no pair to kern.
  if (!kerning_ || prev == 0) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(prev), static_cast<Uint32>(c)));
}

float Font::LineWidth(std::string_view utf8) {
  float w = 0.0f;
  char32_t prev = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c == '\n') break;
    w += Kerning(prev, c) + GlyphFor(c).advance;
    prev = c;
  }
  return w;
}

Vector2 Font::Measure(std::string_view utf8) {
  float widest = 0.0f, w = 0.0f;
  // A trailing '\n' counts as a further line: "a\n" is two lines high.
  int lines = utf8.empty() ? 0 : 1;
  char32_t prev = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c == '\n') {
      widest = std::max(widest, w);
      w = 0.0f;
      prev = 0;
      ++lines;
      continue;
    }
    w += Kerning(prev, c) + GlyphFor(c).advance;
    prev = c;
  }
  return {std::max(widest, w), static_cast<float>(lines * lineSkip_)};
}

Vector2 Font::Draw(DrawList& list, std::string_view utf8, Vector2 topLeft, Color color, int sortingLayer,
                   int orderInLayer, const void* tag) {
  const VertexColor vc = VertexColor::From(color);
  // Glyphs are baked before the quads are made, so the atlas size is final for this run.
  const Vector2 size = Measure(utf8);
  const TextureData* tex = Textures::Get(texture_);
  if (!tex || utf8.empty()) return size;
  const float iw = 1.0f / static_cast<float>(tex->width), ih = 1.0f / static_cast<float>(tex->height);
  list.BeginItem(texture_, BlendMode::Alpha, sortingLayer, orderInLayer, tag);
  // Starting on whole pixels keeps the glyph bitmaps aligned with the target's pixels.
  float x = std::round(topLeft.x), y = std::round(topLeft.y);
  char32_t prev = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c == '\n') {
      x = std::round(topLeft.x);
      y += static_cast<float>(lineSkip_);
      prev = 0;
      continue;
    }
    x += Kerning(prev, c);
    prev = c;
    const Glyph& g = GlyphFor(c);
    if (g.w > 0) {
      const float gw = static_cast<float>(g.w), gh = static_cast<float>(g.h);
      const Vector2 q[4] = {{x, y}, {x + gw, y}, {x + gw, y + gh}, {x, y + gh}};
      // Atlas pixels become fractions of the texture: in a 512 wide atlas, a cell at x 128 starts
      // at u 0.25.
      list.AddQuad(q, static_cast<float>(g.x) * iw, static_cast<float>(g.y) * ih, static_cast<float>(g.x + g.w) * iw,
                   static_cast<float>(g.y + g.h) * ih, vc);
    }
    x += g.advance;
  }
  list.EndItem();
  return size;
}

}  // namespace engine
