#pragma once
// Label markup: a small tag language parsed into styled runs.
//
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=green> ... </color>
//   <alpha=#AA>
//   <size=N> (points)  <size=N%> <size=Nem> (of the label's size)  <size=+N> <size=-N>  </size>
//   <b> </b>  <i> </i>  (<u>, <s> are accepted and ignored)
//   <sprite name=X> or <sprite name="X">     an inline sprite, one line high at the current size
//   <br>, a newline character, or the two characters backslash + n: a line break
//   &lt; &gt; &amp; &#92;                     a literal '<', '>', '&', '\'
//
// Closing tags pop the innermost open tag of their kind; a closing tag with
// nothing open is dropped; tags left open run to the end. Anything that does
// not read as a known tag with a valid value is shown as text, as typed.
//
// Text from outside (other players' names, typed input) must never be read as
// markup: pass it through EscapeMarkup before putting it into markup, or show
// it with ParsePlainText (the label's SetPlainText).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

struct TextStyle {
  Color color = Color::white();
  float size = 24.0f;  // points (canvas units)
  bool bold = false;
  bool italic = false;
};

enum class RunKind : std::uint8_t { Text, Sprite, LineBreak };

struct RichRun {
  RunKind kind = RunKind::Text;
  // Text: byte range of RichText::text; Sprite: byte range of RichText::names.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  TextStyle style;
};

struct RichText {
  std::string text;   // the visible characters of every text run, UTF-8
  std::string names;  // the names of inline sprites
  std::vector<RichRun> runs;

  void clear() {
    text.clear();
    names.clear();
    runs.clear();
  }
  std::string_view RunText(const RichRun& r) const {
    return std::string_view(r.kind == RunKind::Sprite ? names : text).substr(r.begin, r.end - r.begin);
  }
};

// Largest size a tag may ask for; larger values are clamped (hostile text must not bake huge glyphs).
inline constexpr float kMaxTextSize = 512.0f;

// Parses `markup` into `out` (cleared first). Reuses out's buffers: no allocation once warm.
void ParseRichText(std::string_view markup, const TextStyle& base, RichText& out);
// Every character as typed, in the base style; only newline characters break lines.
void ParsePlainText(std::string_view text, const TextStyle& base, RichText& out);
// Makes outside text safe to splice into markup: it then shows exactly as given.
std::string EscapeMarkup(std::string_view text);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue, cyan, gray/grey,
// green, magenta, orange, purple, red, white, yellow, lightblue, brown, pink, clear).
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine::ui
