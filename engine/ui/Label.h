#pragma once
// A text label with markup (see RichText.h), laid out in its rect.
//
// The text is parsed and laid out only when something it depends on changes
// (text, colour, size, rect size, canvas scale, alignment, wrapping, best fit,
// the font's atlas); drawing a laid-out label only transforms its quads.
//
// SetPlainText shows text from outside (players' names, typed input) exactly,
// never as markup.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiFont.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class Label : public Graphic {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void text(std::string_view value);
  // Outside text: shown as typed.
  void SetPlainText(std::string_view value);
  bool richText() const { return rich_; }

  float fontSize = 24.0f;
  bool bold = false;
  bool wrap = true;
  bool bestFit = false;  // shrink (down to minSize) until the text fits the rect
  float minSize = 10.0f;
  float maxSize = 72.0f;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1.0f;
  UiFont* font = nullptr;  // null: UiFont::Default()

  // Size the whole text needs (unwrapped width; height at the current width), in canvas units.
  float preferredWidth();
  float preferredHeight();
  // The size best fit settled on (fontSize without best fit).
  float shownSize();
  const RichText& parsed();
  // How many times the text was laid out (tests check that nothing re-lays out per frame).
  int layoutCount() const { return layoutCount_; }
  int lineCount();

  void Populate(UiMesh& mesh, const DrawContext& ctx) override;
  // Brings the layout up to date for a canvas scale.
  void EnsureLayout(float canvasScale);

 protected:
  void OnColorChanged() override { parseDirty_ = true; }

 private:
  struct Item {
    GlyphMetrics m;
    const Sprite* sprite;
    float ascent, descent, lineHeight;  // canvas units
    float advance;
    Color color;
    bool space, lineBreak;
  };
  struct Placed {
    float x0, y0, x1, y1;  // local, canvas units
    float u0, v0, u1, v1;
    std::uint16_t texture;
    UiColor32 color;
    bool sprite;
  };
  struct Key {
    float w, h, scale, fontSize, minSize, maxSize, lineSpacing;
    bool wrap, bestFit, bold;
    HAlign ha;
    VAlign va;
    std::uint32_t gen;
    UiFont* font;
    bool operator==(const Key&) const = default;
  };
  UiFont* Font() const { return font ? font : UiFont::Default(); }
  void Parse();
  void BuildItems(UiFont& f, float scale, float sizeFactor);
  // Breaks items into lines for a width; returns the total height and the widest line.
  void BreakLines(float width, bool doWrap, float& height, float& widest);
  void Place(const UiRect& r);

  std::string text_;
  bool rich_ = true;
  bool parseDirty_ = true;
  RichText parsed_;
  std::vector<Item> items_;
  std::vector<float> itemX_;
  std::vector<int> lineStart_;  // first item of each line
  std::vector<float> lineWidth_, lineAscent_, lineHeight_;
  std::vector<Placed> placed_;
  Key key_{};
  bool laidOut_ = false;
  float shownSize_ = 0;
  int layoutCount_ = 0;
};

}  // namespace engine::ui
