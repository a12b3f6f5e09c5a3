/*
 * Turns a label's string into textured quads in stages: Parse makes styled runs, BuildItems makes
 * one item per character, inline sprite or line break, BreakLines gives items their lines and x
 * positions, Place makes local quads, and Populate transforms those into the canvas mesh.
 * EnsureLayout runs the layout stages when the text is dirty or the layout key has changed, and
 * the size queries call it first. Each stage reads buffers the previous one left in the label, so
 * their order is fixed.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {

// Next code point of UTF-8 text; malformed bytes read as U+FFFD one at a time.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Only one byte is skipped, so a valid character right after a cut-off one is still read.
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3Fu);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

// Rounds to whole target pixels: size 24 at scale 1.5 gives 36. The clamp keeps the result at 1 or
// more.
int PixelSize(float size, float scale) { return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 1024); }

}  // namespace

void Label::text(std::string_view value) {
  // The mode is compared too: the same string last set as plain text must be parsed again as
  // markup.
  if (rich_ && value == text_) return;
  text_.assign(value);
  rich_ = true;
  parseDirty_ = true;
}

void Label::SetPlainText(std::string_view value) {
  if (!rich_ && value == text_) return;
  text_.assign(value);
  rich_ = false;
  parseDirty_ = true;
}

void Label::Parse() {
  TextStyle base;
  base.color = color_;
  base.size = fontSize;
  base.bold = bold;
  if (rich_)
    ParseRichText(text_, base, parsed_);
  else
    ParsePlainText(text_, base, parsed_);
  parseDirty_ = false;
  // Neither the text nor its colours are in the layout key, so a new parse has to drop the layout
  // here.
  laidOut_ = false;
}

const RichText& Label::parsed() {
  if (parseDirty_) Parse();
  return parsed_;
}

void Label::BuildItems(UiFont& f, float scale, float k) {
  items_.clear();
  for (const RichRun& run : parsed_.runs) {
    // k is the best-fit factor, applied to each run alike: for font size 24 and trial size 36 it
    // is 1.5, and a run of size 12 becomes 18.
    const float size = run.style.size * k;
    const int px = PixelSize(size, scale);
    // The font is asked in target pixels; dividing by the scale gives canvas units.
    const float asc = f.Ascent(px) / scale, desc = f.Descent(px) / scale, lh = f.LineHeight(px) / scale;
    if (run.kind == RunKind::LineBreak) {
      items_.push_back({{}, nullptr, asc, desc, lh, 0.0f, run.style.color, false, true});
      continue;
    }
    if (run.kind == RunKind::Sprite) {
      const Sprite* sp = SpriteLibrary::Instance().Find(parsed_.RunText(run));
      // An inline sprite is as tall as ascent plus descent and keeps its proportions: at height
      // 20, a 64 by 32 sprite is 40 wide.
      const float h = asc + desc;
      float w = h;
      if (sp && sp->height > 0) w = h * static_cast<float>(sp->width) / static_cast<float>(sp->height);
      GlyphMetrics m;
      m.x0 = 0;
      m.x1 = w * scale;
      m.y0 = -desc * scale;
      m.y1 = asc * scale;
      m.advance = w * scale;
      items_.push_back({m, sp, asc, desc, lh, w, run.style.color, false, false});
      continue;
    }
    const std::string_view s = parsed_.RunText(run);
    for (std::size_t i = 0; i < s.size();) {
      const char32_t cp = NextCodePoint(s, i);
      GlyphMetrics m;
      if (!f.Glyph(cp, px, run.style.bold, run.style.italic, m)) f.Glyph(U'?', px, run.style.bold, run.style.italic, m);
      items_.push_back({m, nullptr, asc, desc, lh, m.advance / scale, run.style.color, cp == U' ' || cp == U'\t', false});
    }
  }
}

void Label::BreakLines(float width, bool doWrap, float& height, float& widest) {
  const std::size_t n = items_.size();
  itemX_.resize(n);
  lineStart_.clear();
  lineStart_.push_back(0);
  float x = 0;
  int lastSpace = -1;
  for (std::size_t ui = 0; ui < n; ++ui) {
    const int i = static_cast<int>(ui);
    const Item& it = items_[ui];
    if (it.lineBreak) {
      itemX_[ui] = x;
      lineStart_.push_back(i + 1);
      x = 0;
      lastSpace = -1;
      continue;
    }
    // Spaces don't cause a wrap, they may run past the edge. A line must already hold an item, so
    // one wider than the rect doesn't leave an empty line before it.
    if (doWrap && !it.space && x + it.advance > width + 1e-3f && i > lineStart_.back()) {
      if (lastSpace >= lineStart_.back()) {
        // The unfinished word moves down whole. With items 10 wide and a width of 45, "aa bb"
        // overflows at the last b: the new line starts at the first b, moved back to 0, and the
        // last b follows at 10.
        lineStart_.push_back(lastSpace + 1);
        x = 0;
        for (int j = lastSpace + 1; j < i; ++j) {
          itemX_[static_cast<std::size_t>(j)] = x;
          x += items_[static_cast<std::size_t>(j)].advance;
        }
      } else {
        // With no space on this line to break at, the word is split before this item.
        lineStart_.push_back(i);
        x = 0;
      }
      lastSpace = -1;
    }
    itemX_[ui] = x;
    x += it.advance;
    if (it.space) lastSpace = i;
  }
  const std::size_t lines = lineStart_.size();
  lineWidth_.assign(lines, 0.0f);
  lineAscent_.assign(lines, 0.0f);
  lineHeight_.assign(lines, 0.0f);
  height = 0;
  widest = 0;
  for (std::size_t l = 0; l < lines; ++l) {
    const auto b = static_cast<std::size_t>(lineStart_[l]);
    const std::size_t e = l + 1 < lines ? static_cast<std::size_t>(lineStart_[l + 1]) : n;
    float w = 0, asc = 0, lh = 0;
    for (std::size_t j = b; j < e; ++j) {
      const Item& it = items_[j];
      asc = std::max(asc, it.ascent);
      lh = std::max(lh, it.lineHeight);
      // Trailing spaces don't count, so centred and right-aligned lines are placed by their
      // visible part.
      if (!it.space && !it.lineBreak) w = std::max(w, itemX_[j] + it.advance);
    }
    if (b == e && !items_.empty()) {  // an empty last line after a break
      const Item& prev = items_[b - 1];
      asc = prev.ascent;
      lh = prev.lineHeight;
    }
    lineWidth_[l] = w;
    lineAscent_[l] = asc;
    // Line spacing stretches each line except the last: three lines of 30 at 1.5 give 45 + 45 + 30
    // = 120.
    lineHeight_[l] = lh * (l + 1 < lines ? lineSpacing : 1.0f);
    height += lineHeight_[l];
    widest = std::max(widest, w);
  }
  if (items_.empty()) height = 0;
}

void Label::Place(const UiRect& r) {
  placed_.clear();
  float total = 0;
  for (float h : lineHeight_) total += h;
  if (items_.empty()) return;
  float top = r.yMax();
  if (vAlign == VAlign::Middle) top = r.center().y + total * 0.5f;
  if (vAlign == VAlign::Bottom) top = r.y + total;
  const float hf = hAlign == HAlign::Left ? 0.0f : hAlign == HAlign::Center ? 0.5f : 1.0f;
  const float scale = key_.scale;
  const std::size_t lines = lineStart_.size();
  for (std::size_t l = 0; l < lines; ++l) {
    // The tallest ascent sets the baseline, so runs of different sizes on a line share it.
    const float base = top - lineAscent_[l];
    const float x0 = r.x + (r.width - lineWidth_[l]) * hf;
    const auto b = static_cast<std::size_t>(lineStart_[l]);
    const std::size_t e = l + 1 < lines ? static_cast<std::size_t>(lineStart_[l + 1]) : items_.size();
    for (std::size_t j = b; j < e; ++j) {
      const Item& it = items_[j];
      if (it.lineBreak || it.space) continue;
      const float px = x0 + itemX_[j];
      if (it.sprite) {
        const Sprite& s = *it.sprite;
        placed_.push_back({px + it.m.x0 / scale, base + it.m.y0 / scale, px + it.m.x1 / scale, base + it.m.y1 / scale, s.u0,
                           s.v0, s.u1, s.v1, s.texture, UiColor32{}, true});
      } else if (it.m.texture) {
        placed_.push_back({px + it.m.x0 / scale, base + it.m.y0 / scale, px + it.m.x1 / scale, base + it.m.y1 / scale,
                           it.m.u0, it.m.v0, it.m.u1, it.m.v1, it.m.texture, UiColor32::From(it.color), false});
      }
    }
    top -= lineHeight_[l];
  }
}

void Label::EnsureLayout(float scale) {
  if (parseDirty_) Parse();
  UiFont* f = Font();
  if (!f) return;
  // Written as a negation so that NaN also falls back to 1.
  if (!(scale > 1e-4f)) scale = 1.0f;
  const UiRect r = rectTransform()->rect();
  // The font's generation is read before glyphs are requested; if building moves it on, the next
  // call lays out again.
  const Key k{r.width, r.height, scale, fontSize, minSize, maxSize, lineSpacing, wrap, bestFit, bold,
              hAlign,  vAlign,   f->generation(), f};
  if (laidOut_ && k == key_) return;
  key_ = k;
  laidOut_ = true;
  ++layoutCount_;
  float h = 0, w = 0;
  if (bestFit && fontSize > 0) {
    int lo = std::max(1, static_cast<int>(minSize)), hi = std::max(lo, static_cast<int>(maxSize));
    int best = lo;
    // Binary search over whole sizes: from 10 to 72 it tries 41, then 42 to 72 if that fits or 10
    // to 40 if not. If nothing fits, the smallest size stays.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      BuildItems(*f, scale, static_cast<float>(mid) / fontSize);
      BreakLines(r.width, wrap, h, w);
      if (h <= r.height + 1e-3f && (wrap || w <= r.width + 1e-3f)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    shownSize_ = static_cast<float>(best);
    // The last size tried need not be the best one, so the items are built again.
    BuildItems(*f, scale, shownSize_ / fontSize);
  } else {
    shownSize_ = fontSize;
    BuildItems(*f, scale, 1.0f);
  }
  BreakLines(r.width, wrap, h, w);
  Place(r);
}

float Label::shownSize() {
  // The key's scale is zero until the first layout; after that the last drawn scale is reused, so
  // a query doesn't force a new layout.
  EnsureLayout(key_.scale > 0 ? key_.scale : 1.0f);
  return shownSize_;
}

int Label::lineCount() {
  EnsureLayout(key_.scale > 0 ? key_.scale : 1.0f);
  return items_.empty() ? 0 : static_cast<int>(lineStart_.size());
}

float Label::preferredWidth() {
  EnsureLayout(key_.scale > 0 ? key_.scale : 1.0f);
  float h = 0, w = 0;
  BreakLines(1e9f, false, h, w);
  const float result = w;
  laidOut_ = false;  // the lines above were for an unbounded width
  return result;
}

float Label::preferredHeight() {
  EnsureLayout(key_.scale > 0 ? key_.scale : 1.0f);
  float h = 0;
  for (float x : lineHeight_) h += x;
  return items_.empty() ? 0.0f : h;
}

void Label::Populate(UiMesh& mesh, const DrawContext& ctx) {
  EnsureLayout(ctx.canvasScale);
  if (placed_.empty()) return;
  const Transform* t = transform();
  const Color tint = tint_;
  for (const Placed& p : placed_) {
    // Glyph colours already contain the label's colour from parsing. Sprites keep their own
    // colours and take only the label's alpha, plus the tint.
    Color c = p.sprite ? Color::white() : Color::FromBytes(p.color.r, p.color.g, p.color.b, p.color.a);
    c = c * tint;
    c.a *= ctx.alpha * (p.sprite ? color_.a : 1.0f);
    if (c.a <= 0.0f) continue;
    // Corners run top left, top right, bottom right, bottom left; local y points up and ToTarget
    // flips it.
    const Vector2 q[4] = {ctx.ToTarget(t->TransformPoint({p.x0, p.y1, 0})), ctx.ToTarget(t->TransformPoint({p.x1, p.y1, 0})),
                          ctx.ToTarget(t->TransformPoint({p.x1, p.y0, 0})), ctx.ToTarget(t->TransformPoint({p.x0, p.y0, 0}))};
    mesh.AddQuad(p.texture, q, p.u0, p.v0, p.u1, p.v1, UiColor32::From(c), this);
  }
}

}  // namespace engine::ui
