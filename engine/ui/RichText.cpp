/*
 * Turns markup into a flat text buffer plus a list of styled runs, in one pass from left to right.
 * Characters collect in an open run; a style change, line break or sprite closes it first, so a
 * run has a single style. Runs refer to the text and name buffers by offset, which stays valid
 * while those buffers grow. A tag that can't be understood is kept as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace engine::ui {
namespace {

// Folds ASCII letters only, so matching of tag and color names doesn't depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length test keeps a lone quote character from counting as both ends. Quotes that don't
  // match stay in the value.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty() || s.size() > 32) return false;
  // std::from_chars for float is in libstdc++ 11+; refuse a leading '+' ourselves.
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(b, e, out);
  // The whole string must be a number, so "12x" fails, though out may already hold 12 by then.
  // Callers must ignore out on false.
  return ec == std::errc() && ptr == e && out == out;  // out == out: not NaN
}

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr std::array<NamedColor, 16> kNamed{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"clear", {0, 0, 0, 0}},
    {"cyan", {0, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"green", {0, 1, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"pink", {1, 0.753f, 0.796f, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

// A stack of styles that cannot grow past a fixed depth (deeper pushes replace the top).
template <typename T>
class SmallStack {
 public:
  void Reset(T base) {
    // The base sits at the bottom and Pop never removes it, so Top has a value even after surplus
    // closing tags.
    items_[0] = base;
    n_ = 1;
  }
  void Push(T v) {
    if (n_ < items_.size()) ++n_;
    items_[n_ - 1] = v;
  }
  void Pop() {
    if (n_ > 1) --n_;
  }
  T Top() const { return items_[n_ - 1]; }

 private:
  std::array<T, 32> items_{};
  std::size_t n_ = 1;
};

// Serves one parse: it keeps references to the base style and the output, so both must outlive it,
// and it appends without clearing the output.
class Parser {
 public:
  Parser(const TextStyle& base, RichText& out) : base_(base), out_(out) {
    colors_.Reset(base.color);
    alphas_.Reset(base.color.a);
    sizes_.Reset(base.size);
  }

  void Run(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const char c = s[i];
      if (c == '<') {
        const std::size_t close = s.find('>', i + 1);
        const std::size_t nextOpen = s.find('<', i + 1);
        // In "a < b <b>" another '<' comes before the '>', so the first one is plain text and the
        // second is tried as a tag. Tag stands last because it changes state when it succeeds.
        if (close != std::string_view::npos && close - i <= 256 && (nextOpen == std::string_view::npos || nextOpen > close) &&
            Tag(s.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
        Char(c);
        ++i;
      } else if (c == '&') {
        i += Entity(s.substr(i));
      } else if (c == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
        // Backslash followed by the letter n, typed as two characters, breaks the line just as a
        // real newline does.
        Break();
        i += 2;
      } else if (c == '\n') {
        Break();
        ++i;
      } else if (c == '\r') {
        // Dropped, so a CR LF pair makes one break rather than two.
        ++i;
      } else {
        Char(c);
        ++i;
      }
    }
    // The last run has no tag or break after it to close it.
    Flush();
  }

  // Only real newlines are special here; tags, entities and a typed backslash-n stay as written.
  void Plain(std::string_view s) {
    for (char c : s) {
      if (c == '\n')
        Break();
      else if (c != '\r')
        Char(c);
    }
    Flush();
  }

 private:
  TextStyle Current() const {
    TextStyle st;
    st.color = colors_.Top();
    st.color.a = colors_.Top().a * alphas_.Top();
    st.size = sizes_.Top();
    st.bold = bold_ > 0;
    st.italic = italic_ > 0;
    return st;
  }

  // Works byte by byte. The markup characters are ASCII, so the bytes of a multi-byte UTF-8
  // character pass through unchanged.
  void Char(char c) {
    if (!open_) {
      runStart_ = static_cast<std::uint32_t>(out_.text.size());
      open_ = true;
    }
    out_.text.push_back(c);
  }
  void Flush() {
    if (!open_) return;
    open_ = false;
    const auto end = static_cast<std::uint32_t>(out_.text.size());
    // The style is read when the run closes, not when it opens, so a style must not change while a
    // run is open.
    if (end > runStart_) out_.runs.push_back({RunKind::Text, runStart_, end, Current()});
  }
  void Break() {
    Flush();
    out_.runs.push_back({RunKind::LineBreak, 0, 0, Current()});
  }

  // Returns how many input characters were used. The decoded character goes straight to the text
  // and isn't scanned again: "&amp;lt;" shows as "&lt;", and "&lt;" can't open a tag. An unknown
  // entity uses up just its '&'.
  std::size_t Entity(std::string_view s) {
    struct E {
      std::string_view code;
      char ch;
    };
    static constexpr E kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&#92;", '\\'}};
    for (const E& e : kEntities)
      if (s.substr(0, e.code.size()) == e.code) {
        Char(e.ch);
        return e.code.size();
      }
    Char('&');
    return 1;
  }

  // Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
  bool Tag(std::string_view body) {
    if (body.empty()) return false;
    const bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] != '=' && body[nameEnd] != ' ') ++nameEnd;
    const std::string_view name = body.substr(0, nameEnd);
    std::string_view rest = body.substr(nameEnd);
    std::string_view value;
    if (!rest.empty() && rest.front() == '=') value = Unquote(rest.substr(1));

    if (closing) {
      // A closing tag takes no value, so "</color=red>" stays as text.
      if (!Trim(rest).empty()) return false;
      if (EqualsNoCase(name, "color")) return Style([&] { colors_.Pop(); });
      if (EqualsNoCase(name, "alpha")) return Style([&] { alphas_.Pop(); });
      if (EqualsNoCase(name, "size")) return Style([&] { sizes_.Pop(); });
      if (EqualsNoCase(name, "b")) return Style([&] { bold_ = std::max(0, bold_ - 1); });
      if (EqualsNoCase(name, "i")) return Style([&] { italic_ = std::max(0, italic_ - 1); });
      // These two tags are recognized and removed from the text but change no style.
      return EqualsNoCase(name, "u") || EqualsNoCase(name, "s");
    }
    if (EqualsNoCase(name, "color")) {
      Color c;
      // Checked before Style runs, so a bad color leaves the open run and the stacks untouched and
      // the tag shows as text.
      if (!ParseColor(value, c)) return false;
      return Style([&] { colors_.Push(c); });
    }
    if (EqualsNoCase(name, "alpha")) {
      if (value.size() != 3 || value[0] != '#' || HexDigit(value[1]) < 0 || HexDigit(value[2]) < 0) return false;
      // Two hex digits map to 0..1: "#80" is 128, giving about 0.5.
      const float a = static_cast<float>(HexDigit(value[1]) * 16 + HexDigit(value[2])) / 255.0f;
      return Style([&] { alphas_.Push(a); });
    }
    if (EqualsNoCase(name, "size")) {
      float sz = 0;
      if (!SizeValue(value, sz)) return false;
      // A relative size can fall below zero: "-30" on a base of 20 gives -10, which becomes 0.
      return Style([&] { sizes_.Push(std::clamp(sz, 0.0f, kMaxTextSize)); });
    }
    if (rest.empty() || Trim(rest).empty()) {
      if (EqualsNoCase(name, "b")) return Style([&] { ++bold_; });
      if (EqualsNoCase(name, "i")) return Style([&] { ++italic_; });
      if (EqualsNoCase(name, "u") || EqualsNoCase(name, "s")) return true;
      if (EqualsNoCase(name, "br")) {
        Break();
        return true;
      }
    }
    if (EqualsNoCase(name, "sprite")) return Sprite(rest);
    return false;
  }

  // Closes the open run before the change, so text already read keeps its old style. It returns
  // true so that Tag can report success in the same statement.
  template <typename F>
  bool Style(F&& change) {
    Flush();
    change();
    return true;
  }

  // Relative sizes count from the base size, not the enclosing tag's, so nested ones don't
  // compound. On a base of 20, "150%" and "1.5em" give 30, "+4" gives 24, "-4" gives 16 and "18"
  // gives 18.
  bool SizeValue(std::string_view v, float& out) const {
    v = Trim(v);
    if (v.empty()) return false;
    if (v.back() == '%') {
      float p = 0;
      if (!ParseFloat(v.substr(0, v.size() - 1), p)) return false;
      out = base_.size * p / 100.0f;
      return true;
    }
    if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "em")) {
      float e = 0;
      if (!ParseFloat(v.substr(0, v.size() - 2), e)) return false;
      out = base_.size * e;
      return true;
    }
    // Removed before the sign is examined, so "+4px" works like "+4". The length test leaves at
    // least one character for front().
    if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "px")) v.remove_suffix(2);
    if (v.front() == '+' || v.front() == '-') {
      float d = 0;
      if (!ParseFloat(v.substr(1), d)) return false;
      out = base_.size + (v.front() == '+' ? d : -d);
      return true;
    }
    return ParseFloat(v, out);
  }

  // `attrs` is what follows the tag name: `name=X`, `="asset" name="X"`, possibly with spaces.
  bool Sprite(std::string_view attrs) {
    std::string_view spriteName;
    bool found = false;
    std::size_t i = 0;
    while (i < attrs.size()) {
      while (i < attrs.size() && attrs[i] == ' ') ++i;
      // For `="asset" name="X"` the first key is empty; its value is read and passed over, and the
      // loop goes on to name. If name occurs twice, the last one counts.
      const std::size_t keyStart = i;
      while (i < attrs.size() && attrs[i] != '=' && attrs[i] != ' ') ++i;
      const std::string_view key = attrs.substr(keyStart, i - keyStart);
      std::string_view val;
      if (i < attrs.size() && attrs[i] == '=') {
        ++i;
        std::size_t valStart = i;
        if (i < attrs.size() && (attrs[i] == '"' || attrs[i] == '\'')) {
          const char q = attrs[i];
          const std::size_t endq = attrs.find(q, i + 1);
          // A quote that never closes rejects the tag, which then stays as text.
          if (endq == std::string_view::npos) return false;
          val = attrs.substr(i + 1, endq - i - 1);
          i = endq + 1;
        } else {
          while (i < attrs.size() && attrs[i] != ' ') ++i;
          val = attrs.substr(valStart, i - valStart);
        }
      }
      if (EqualsNoCase(key, "name")) {
        spriteName = val;
        found = true;
      }
    }
    // Tested before Flush, so a refused sprite tag leaves the output as it was.
    if (!found || spriteName.empty() || spriteName.size() > 64) return false;
    Flush();
    // Names are stored back to back without a separator; the run's start and end offsets alone
    // mark where each one lies.
    const auto b = static_cast<std::uint32_t>(out_.names.size());
    out_.names.append(spriteName);
    out_.runs.push_back({RunKind::Sprite, b, static_cast<std::uint32_t>(out_.names.size()), Current()});
    return true;
  }

  const TextStyle& base_;
  RichText& out_;
  SmallStack<Color> colors_;
  SmallStack<float> alphas_;
  SmallStack<float> sizes_;
  // Counters rather than flags: in "<b>a<b>b</b>c</b>" the c is still bold, because the first
  // closing tag only lowers the count to 1.
  int bold_ = 0;
  int italic_ = 0;
  bool open_ = false;
  std::uint32_t runStart_ = 0;
};

}  // namespace

// Writes out only on success, so a caller's color survives a failed parse.
bool ParseColor(std::string_view s, Color& out) {
  s = Trim(s);
  if (s.empty()) return false;
  if (s.front() == '#') {
    s.remove_prefix(1);
    int d[8];
    // These lengths also bound the loop below to the eight slots of d.
    if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if ((d[i] = HexDigit(s[i])) < 0) return false;
    auto byte = [&](int hi, int lo) { return static_cast<std::uint8_t>(hi * 16 + lo); };
    if (s.size() <= 4) {
      // Short forms double each digit: "#F80" becomes FF, 88, 00. Without an alpha digit the color
      // is opaque.
      out = Color::FromBytes(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), s.size() == 4 ? byte(d[3], d[3]) : 255);
    } else {
      out = Color::FromBytes(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), s.size() == 8 ? byte(d[6], d[7]) : 255);
    }
    return true;
  }
  for (const NamedColor& n : kNamed)
    if (EqualsNoCase(n.name, s)) {
      out = n.color;
      return true;
    }
  return false;
}

void ParseRichText(std::string_view markup, const TextStyle& base, RichText& out) {
  // Clears what an earlier parse left, so one RichText can be reused.
  out.clear();
  Parser(base, out).Run(markup);
}

void ParsePlainText(std::string_view text, const TextStyle& base, RichText& out) {
  out.clear();
  Parser(base, out).Plain(text);
}

// The entities written here are ones the parser turns back into the same characters. The backslash
// is escaped so that one followed by n isn't read as a break. '>' needs no escape, since without a
// '<' before it it is plain text, and real newlines still break lines.
std::string EscapeMarkup(std::string_view text) {
  std::string r;
  r.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case '<': r += "&lt;"; break;
      case '&': r += "&amp;"; break;
      case '\\': r += "&#92;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

}  // namespace engine::ui
