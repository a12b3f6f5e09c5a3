// Glyph-atlas text: measuring, drawing, baking once, and its batches.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Font, DrawList and Textures need no scene of their own here. The last test, though, uses the
// inherited Sprite, Frame, Capture and render_ to put text through a whole frame.
class TextTest : public testsupport::RenderFixture {};

TEST_F(TextTest, MeasureGrowsWithTextSizeAndLines) {
  Font* f = Font::Get(FontFace::Regular, 20);
  ASSERT_NE(f, nullptr) << "DejaVuSans from fonts-dejavu-core";
  const Vector2 one = f->Measure("Hello");
  EXPECT_GT(one.x, 30.0f);
  EXPECT_FLOAT_EQ(one.y, static_cast<float>(f->lineHeight()));
  EXPECT_GT(f->Measure("Hello, world").x, one.x);
  const Vector2 two = f->Measure("Hello\nHi");
  EXPECT_FLOAT_EQ(two.x, one.x) << "the widest line";
  EXPECT_FLOAT_EQ(two.y, 2.0f * static_cast<float>(f->lineHeight()));
  EXPECT_FLOAT_EQ(f->Measure("").x, 0.0f);
  // Twice the pixel size should give about twice the width. The factor 1.8 leaves room for rounded
  // advances: a 50 pixel "Hello" at size 20 must pass 90 at size 40.
  EXPECT_GT(Font::Get(FontFace::Regular, 40)->Measure("Hello").x, one.x * 1.8f);
  EXPECT_GT(Font::Get(FontFace::Bold, 20)->Measure("Hello").x, one.x) << "bold is wider";
}

TEST_F(TextTest, GlyphsAreBakedOnceAndNotAgainPerFrame) {
  Font* f = Font::Get(FontFace::Regular, 23);
  ASSERT_NE(f, nullptr);
  DrawList list;
  list.Begin();
  f->Draw(list, "abcab", {10, 10}, Color::white());
  // Both values are taken after the first draw, when a, b and c are baked, so they are the
  // baseline for the frames below.
  const std::size_t glyphs = f->glyphCount();
  const std::uint32_t version = Textures::Get(f->texture())->version;
  list.End();
  EXPECT_EQ(list.items().size(), 1u);
  // "abcab" has three distinct letters but five quads, and 5 quads of 6 indices make 30. They
  // share one atlas texture, so the list holds a single item.
  EXPECT_EQ(list.indices().size(), 5u * 6u) << "a quad per glyph";
  for (int frame = 0; frame < 3; ++frame) {
    list.Begin();
    // The same three letters in another order: nothing new to bake, so neither the glyph count nor
    // the texture version may move.
    f->Draw(list, "bca", {10, 10}, Color::white());
    list.End();
  }
  EXPECT_EQ(f->glyphCount(), glyphs);
  EXPECT_EQ(Textures::Get(f->texture())->version, version) << "the atlas did not change";
  list.Begin();
  f->Draw(list, "xyz", {10, 10}, Color::white());
  // The version is read before any End, so baking has to happen inside Draw itself.
  EXPECT_NE(Textures::Get(f->texture())->version, version) << "new glyphs are baked";
}

TEST_F(TextTest, BadUtf8DrawsReplacementsWithoutCrashing) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated sequence", std::string("ab\xE2\x82", 4)},
      {"lone continuation", std::string("\x80\x80", 2)},
      {"surrogate", std::string("\xED\xA0\x80", 3)},
      {"emoji outside the font", "\xF0\x9F\x98\x80"},
      {"accents", "h\xC3\xA9llo"},
  };
  Font* f = Font::Get(FontFace::Regular, 18);
  ASSERT_NE(f, nullptr);
  for (const Case& c : cases) {
    DrawList list;
    list.Begin();
    const Vector2 size = f->Draw(list, c.text, {0, 0}, Color::white());
    EXPECT_GT(size.x, 0.0f) << c.what;
  }
  std::size_t i = 0;
  // 0xC3 carries the bits 3 and 0xA9 the bits 0x29, so the code point is 3 * 64 + 41 = 233, which
  // is U+00E9.
  EXPECT_EQ(Font::NextCodePoint("\xC3\xA9", i), U'\u00E9');
}

TEST_F(TextTest, AMissingFontFileLogsAndDrawsNothing) {
  // Font files are set per face for the whole process. The old path has to be put back, or later
  // tests would look for bold text in the missing file.
  const std::string keep = Font::FontFile(FontFace::Bold);
  Font::SetFontFile(FontFace::Bold, dataDir_ + "/missing.ttf");
  // No other test in this file asks for size 77, so a font made earlier cannot answer. Asking for
  // the same size again after the path is restored shows that the failure was not remembered.
  EXPECT_EQ(Font::Get(FontFace::Bold, 77), nullptr);
  Font::SetFontFile(FontFace::Bold, keep);
  EXPECT_NE(Font::Get(FontFace::Bold, 77), nullptr);
}

TEST_F(TextTest, TextRenderersDrawTheirRunInItsColourAndBatchWithTheirFont) {
  GameObject* o = GameObject::Create("Label");
  auto* label = o->AddComponent<TextRenderer>("IIIIIIII");
  label->fontSize = 1.0f;  // 72 pixels at this camera
  label->color = Color::red();
  GameObject* s = GameObject::Create("Screen label");
  s->transform().position({100, 100, 0});
  auto* hud = s->AddComponent<TextRenderer>("Score 100", true);
  hud->fontSize = 24.0f;
  Sprite("Back", {5, 3}, Color::white());
  Frame();
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(device.drawCalls, 3) << "sprite atlas + the label's glyphs in the camera pass; the hud's in the screen pass";
  // A stroke of an 'I' near the centre is red.
  Capture();
  bool red = false;
  // The strokes have gaps between them, so one fixed pixel could miss. The scan covers x from 600
  // to 679 on the middle row, stops at the first hit, and allows 40 per channel for softened
  // edges.
  for (int x = 600; x < 680 && !red; ++x) red = testsupport::Near(PixelAtTarget({static_cast<float>(x), 360}), 255, 0, 0, 40);
  EXPECT_TRUE(red);
}

}  // namespace
