// Label markup: a table of markup strings and the runs they must give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One expected run: kind, text (or sprite name), size, colour as bytes, bold, italic.
struct Want {
  RunKind kind;
  std::string text;
  float size;
  // Red is in the highest byte and alpha in the lowest, the order of the digits in a colour tag.
  std::uint32_t rgba;
  // Off by default, so only the rows about bold and italic need to name these two.
  bool bold = false;
  bool italic = false;
};

// Colours are compared as bytes, so small float differences between a parsed colour and the table
// do not matter. Opaque red packs to 0xFF0000FF.
std::uint32_t Rgba(Color c) {
  return (std::uint32_t{Color::ToByte(c.r)} << 24) | (std::uint32_t{Color::ToByte(c.g)} << 16) |
         (std::uint32_t{Color::ToByte(c.b)} << 8) | std::uint32_t{Color::ToByte(c.a)};
}

struct Case {
  const char* name;
  std::string markup;
  std::vector<Want> runs;
};

constexpr std::uint32_t W = 0xFFFFFFFF;  // the base colour of the table: white
constexpr float S = 20.0f;               // the base size

const RunKind T = RunKind::Text;
const RunKind P = RunKind::Sprite;
const RunKind N = RunKind::LineBreak;

// Each run carries its full style, line breaks included. A tag that is understood ends the current
// run even if it changes nothing, so the stray closing tags still leave "a" and "b" as two runs. A
// tag that is not understood stays inside the run as typed. Tags with no text between them give no
// empty run. Entities are decoded to plain characters that are not read again as markup.
std::vector<Case> Cases() {
  // Percentages count from the label's size, not the enclosing tag's: 150% inside 50% is 30, not
  // 15. Signed sizes are added, so +4 gives 24 and -5 gives 15.
  return {
      {"plain", "Hello", {{T, "Hello", S, W}}},
      {"hex colour", "a<color=#FF0000>b</color>c", {{T, "a", S, W}, {T, "b", S, 0xFF0000FF}, {T, "c", S, W}}},
      {"hex colour with alpha", "<color=#90C3FA80>x", {{T, "x", S, 0x90C3FA80}}},
      {"short hex", "<color=#0F0>x", {{T, "x", S, 0x00FF00FF}}},
      {"named colours", "<color=green>g<color=yellow>y<color=white>w<color=red>r",
       {{T, "g", S, 0x00FF00FF}, {T, "y", S, 0xFFFF00FF}, {T, "w", S, W}, {T, "r", S, 0xFF0000FF}}},
      {"quoted and upper-case", "<COLOR=\"Red\">x</Color>y", {{T, "x", S, 0xFF0000FF}, {T, "y", S, W}}},
      {"nesting pops innermost",
       "<color=red>a<color=green>b</color>c</color>d",
       {{T, "a", S, 0xFF0000FF}, {T, "b", S, 0x00FF00FF}, {T, "c", S, 0xFF0000FF}, {T, "d", S, W}}},
      {"size in points", "<size=30>big</size>n", {{T, "big", 30, W}, {T, "n", S, W}}},
      {"size in percent of the label", "<size=120%>x", {{T, "x", 24, W}}},
      {"percent does not compound", "<size=50%>a<size=150%>b</size>c", {{T, "a", 10, W}, {T, "b", 30, W}, {T, "c", 10, W}}},
      {"relative size", "<size=+4>a</size><size=-5>b", {{T, "a", 24, W}, {T, "b", 15, W}}},
      {"hostile size is clamped", "<size=100000>x", {{T, "x", kMaxTextSize, W}}},
      {"bold and italic", "<b>b<i>bi</b>i</i>n",
       {{T, "b", S, W, true}, {T, "bi", S, W, true, true}, {T, "i", S, W, false, true}, {T, "n", S, W}}},
      {"unclosed tags run to the end", "<color=green><size=80%>x\ny",
       {{T, "x", 16, 0x00FF00FF}, {N, "", 16, 0x00FF00FF}, {T, "y", 16, 0x00FF00FF}}},
      {"stray closing tags are dropped", "a</color></size></b>b", {{T, "a", S, W}, {T, "b", S, W}}},
      {"inline sprite", "10 <sprite name=gem_icon>", {{T, "10 ", S, W}, {P, "gem_icon", S, W}}},
      {"inline sprite quoted, inside a size", "<size=120%><sprite name=\"star\"></size>x",
       {{P, "star", 24, W}, {T, "x", S, W}}},
      {"sprite with an asset", "<sprite=\"icons\" name=\"oclock\">", {{P, "oclock", S, W}}},
      {"sprite without a name is text", "<sprite>", {{T, "<sprite>", S, W}}},
      {"line breaks: newline, backslash-n, br", "a\nb\\nc<br>d",
       {{T, "a", S, W}, {N, "", S, W}, {T, "b", S, W}, {N, "", S, W}, {T, "c", S, W}, {N, "", S, W}, {T, "d", S, W}}},
      {"unknown tag stays as text", "a<blink>b", {{T, "a<blink>b", S, W}}},
      {"bad colour stays as text", "<color=#GG0000>x", {{T, "<color=#GG0000>x", S, W}}},
      {"bad size stays as text", "<size=big>x", {{T, "<size=big>x", S, W}}},
      {"a lone less-than sign", "1 < 2 > 0", {{T, "1 < 2 > 0", S, W}}},
      {"unterminated tag", "x <color=red", {{T, "x <color=red", S, W}}},
      {"entities", "&lt;b&gt; &amp; &#92;n &x", {{T, "<b> & \\n &x", S, W}}},
      {"alpha tag", "<alpha=#80>x</alpha>y", {{T, "x", S, 0xFFFFFF80}, {T, "y", S, W}}},
      {"format of the game's counters", "<size=80%>3</size><color=#90C3FA>/10",
       {{T, "3", 16, W}, {T, "/10", S, 0x90C3FAFF}}},
  };
}

// Takes the whole result and not just its runs, because RunText needs it to find a run's text.
void Check(const RichText& got, const std::vector<Want>& want, const std::string& label) {
  // The count is asserted first because the loop indexes the runs by the table. A mismatch leaves
  // only this function, so the caller goes on to its next row.
  ASSERT_EQ(got.runs.size(), want.size()) << label;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const RichRun& r = got.runs[i];
    SCOPED_TRACE(label + " run " + std::to_string(i));
    EXPECT_EQ(r.kind, want[i].kind);
    // The text of a line break is not compared, so the empty strings in the table are only
    // placeholders. Its style is still checked below.
    if (r.kind != RunKind::LineBreak) {
      EXPECT_EQ(std::string(got.RunText(r)), want[i].text);
    }
    EXPECT_FLOAT_EQ(r.style.size, want[i].size);
    EXPECT_EQ(Rgba(r.style.color), want[i].rgba);
    EXPECT_EQ(r.style.bold, want[i].bold);
    EXPECT_EQ(r.style.italic, want[i].italic);
  }
}

}  // namespace

TEST(UiRichText, TableOfMarkup) {
  TextStyle base;
  // The table's sizes are worked out from S. The colour is left at its default, which must be
  // white for the W entries to hold.
  base.size = S;
  RichText out;
  for (const Case& c : Cases()) {
    // The same result object serves every row, so each parse has to replace the runs of the one
    // before.
    ParseRichText(c.markup, base, out);
    Check(out, c.runs, c.name);
  }
}

TEST(UiRichText, BaseColourAlphaScalesTagAlpha) {
  TextStyle base;
  base.color = {1, 1, 1, 0.5f};
  RichText out;
  ParseRichText("<color=#FF000080>x", base, out);
  ASSERT_EQ(out.runs.size(), 1u);
  // The two alphas multiply: 0x80 is 128 / 255, about 0.502, and times 0.5 that is 0.251.
  EXPECT_NEAR(out.runs[0].style.color.a, 0.25f, 0.01f);
}

TEST(UiRichText, EscapedOutsideTextShowsAsTyped) {
  // Names that other players chose; each must show exactly, inside any markup.
  const std::vector<std::string> names = {"<color=red>Boss</color>", "<size=500>HUGE", "<sprite name=gem_icon>",
                                          "a\\nb", "&lt;", "Tom & Jerry", "<<>>", "</b></color>", "plain"};
  TextStyle base;
  RichText out;
  for (const std::string& n : names) {
    ParseRichText("<color=yellow>" + EscapeMarkup(n) + "</color>!", base, out);
    // One run for the whole name and one for the exclamation mark. A tag or line break read out of
    // the name would change the count, and a closing tag taken as real would end the yellow early.
    ASSERT_EQ(out.runs.size(), 2u) << n;
    EXPECT_EQ(std::string(out.RunText(out.runs[0])), n);
    EXPECT_EQ(Rgba(out.runs[0].style.color), 0xFFFF00FFu) << n;
    EXPECT_EQ(std::string(out.RunText(out.runs[1])), "!");
  }
}

// Only a real newline splits plain text. The tags, the entity and the typed backslash-n in the
// first run must come out unchanged.
TEST(UiRichText, PlainTextIsNeverMarkup) {
  TextStyle base;
  RichText out;
  ParsePlainText("<b>x</b>&lt;\\n\ny", base, out);
  ASSERT_EQ(out.runs.size(), 3u);
  EXPECT_EQ(std::string(out.RunText(out.runs[0])), "<b>x</b>&lt;\\n");
  EXPECT_FALSE(out.runs[0].style.bold);
  EXPECT_EQ(out.runs[1].kind, RunKind::LineBreak);
  EXPECT_EQ(std::string(out.RunText(out.runs[2])), "y");
}

TEST(UiRichText, ColourParsing) {
  struct C {
    const char* text;
    bool ok;
    std::uint32_t rgba;
  };
  // Short forms double each digit, so #abc is AABBCC with full alpha, and a fourth digit gives the
  // alpha. Names ignore case. Five digits, a lone hash, an unknown name or a digit that is not
  // hexadecimal make the parse fail.
  const C cases[] = {{"#FFFFFF", true, 0xFFFFFFFF}, {"#00000000", true, 0},  {"#abc", true, 0xAABBCCFF},
                     {"#abcd", true, 0xAABBCCDD},    {"GREEN", true, 0x00FF00FF}, {"grey", true, 0x808080FF},
                     {"#12345", false, 0},           {"", false, 0},          {"#", false, 0},
                     {"nocolour", false, 0},         {"#1234567Z", false, 0}};
  for (const C& c : cases) {
    Color col{0.3f, 0.3f, 0.3f, 0.3f};
    EXPECT_EQ(ParseColor(c.text, col), c.ok) << c.text;
    // After a failed parse only the return value is checked, and the colour is left out of the
    // test.
    if (c.ok) {
      EXPECT_EQ(Rgba(col), c.rgba) << c.text;
    }
  }
}

TEST(UiRichText, DeepNestingAndLongInputDoNotBreak) {
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "<color=red><size=+1><b>";
  deep += "x";
  // Closes in the reverse order of opening, with 50 rounds more than were opened. The surplus must
  // be dropped without disturbing the base style, which "y" then shows.
  for (int i = 0; i < 250; ++i) deep += "</b></size></color>";
  deep += "y";
  TextStyle base;
  RichText out;
  ParseRichText(deep, base, out);
  // Hundreds of tags stand side by side with no text between them, yet only "x" and "y" become
  // runs.
  ASSERT_EQ(out.runs.size(), 2u);
  EXPECT_EQ(Rgba(out.runs[1].style.color), 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(out.runs[1].style.size, base.size);
  EXPECT_FALSE(out.runs[1].style.bold);
}
