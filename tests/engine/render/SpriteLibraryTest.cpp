// Sprites authored as data: parsing, rasterising, failures and the placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRaster.h"
#include "RenderFixture.h"

using namespace engine;

namespace {

struct LogCapture {
  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
      if (level >= LogLevel::Warning) lines.emplace_back(text);
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

TEST(SpriteLibraryTest, SampleSpritesLoadFromTheAssets) {
  auto& lib = SpriteLibrary::Instance();
  for (const char* name : {"circle", "square", "ring", "star", "arrow"}) {
    const Sprite* s = lib.Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_FALSE(s->placeholder);
    EXPECT_EQ(s->width, 64) << name;
    EXPECT_FLOAT_EQ(s->worldSize().x, 1.0f) << name << ": 64 pixels at 64 per unit";
    EXPECT_GT(s->u1, s->u0);
    EXPECT_GT(s->v1, s->v0);
  }
}

TEST(SpriteLibraryTest, BadFilesAndEntriesAreReportedAndSkipped) {
  struct Case {
    const char* what;
    const char* json;
    const char* logPart;
  } cases[] = {
      {"not JSON", "{sprites: ", "not valid JSON"},
      {"wrong top level", "[1, 2]", "expected"},
      {"no name", R"({"sprites": [{"size": [8, 8], "shapes": [{"type": "circle"}]}]})", "without a 'name'"},
      {"no shapes", R"({"sprites": [{"name": "t_bad1", "size": [8, 8]}]})", "'shapes'"},
      {"unknown shape", R"({"name": "t_bad2", "shapes": [{"type": "hexagon"}]})", "unknown type 'hexagon'"},
      {"huge", R"({"name": "t_bad3", "size": [5000, 8], "shapes": [{"type": "circle"}]})", "'size'"},
      {"negative ppu", R"({"name": "t_bad4", "pixelsPerUnit": -1, "shapes": [{"type": "circle"}]})", "pixelsPerUnit"},
      {"bad colour", R"({"name": "t_bad5", "shapes": [{"type": "circle", "fill": "#12"}]})", "bad colour"},
      {"colour not text", R"({"name": "t_bad6", "shapes": [{"type": "circle", "fill": 7}]})", "bad colour"},
      {"short polygon", R"({"name": "t_bad7", "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})", "at least three"},
      {"radius text", R"({"name": "t_bad8", "shapes": [{"type": "circle", "radius": "big"}]})", "not a number"},
      {"bad star count", R"({"name": "t_bad9", "shapes": [{"type": "star", "count": 1}]})", "'count'"},
  };
  auto& lib = SpriteLibrary::Instance();
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(lib.LoadJson(c.json, "test.json"), 0) << c.what;
    EXPECT_EQ(log.Count(c.logPart), 1) << c.what << (log.lines.empty() ? "" : ": " + log.lines.front());
    EXPECT_EQ(log.Count("test.json"), static_cast<int>(log.lines.size())) << c.what << ": errors name the file";
  }
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(lib.Has("t_bad" + std::to_string(i)));
  // One good entry among bad ones still loads.
  LogCapture log;
  EXPECT_EQ(lib.LoadJson(R"({"sprites": [{"name": "t_ok", "size": [8, 8], "shapes": [{"type": "circle"}]},
                                          {"name": "t_bad10", "shapes": [{"type": "nope"}]}]})", "mixed.json"), 1);
  EXPECT_TRUE(lib.Has("t_ok"));
}

TEST(SpriteLibraryTest, AGrowingSpriteSetSpreadsOverAtlasPagesWithoutLosingASprite) {
  // 24 sprites of 512 pixels, each with its grey copy beside it, cover far
  // more than one page of 2048 x 2048.
  auto& lib = SpriteLibrary::Instance();
  lib.Clear();
  std::string json = R"({"sprites": [)";
  for (int i = 0; i < 24; ++i)
    json += (i ? "," : "") + std::string(R"({"name": "t_big)") + std::to_string(i) +
            R"(", "size": [512, 512], "shapes": [{"type": "circle"}]})";
  json += "]}";
  ASSERT_EQ(lib.LoadJson(json, "big.json"), 24);
  LogCapture log;
  lib.atlas();
  EXPECT_EQ(log.lines.size(), 0u);
  EXPECT_GE(lib.pageCount(), 3u);
  const Sprite& placeholder = lib.Placeholder();
  for (int i = 0; i < 24; ++i) {
    const Sprite* s = lib.Find("t_big" + std::to_string(i));
    ASSERT_NE(s, nullptr);
    const TextureData* page = Textures::Get(s->texture);
    ASSERT_NE(page, nullptr);
    EXPECT_LE(page->width, 2048);
    EXPECT_LE(page->height, 2048);
    EXPECT_FALSE(s->texture == placeholder.texture && s->u0 == placeholder.u0 && s->v0 == placeholder.v0);
    EXPECT_NEAR((s->u1 - s->u0) * static_cast<float>(page->width), 512.0f, 0.5f);
    EXPECT_NEAR((s->gu1 - s->gu0) * static_cast<float>(page->width), 512.0f, 0.5f) << "the grey copy on the same page";
    // The sprite's pixels are where its region says: the circle's centre is opaque.
    const int cx = static_cast<int>((s->u0 + s->u1) * 0.5f * static_cast<float>(page->width));
    const int cy = static_cast<int>((s->v0 + s->v1) * 0.5f * static_cast<float>(page->height));
    EXPECT_EQ(page->pixels[static_cast<std::size_t>(cy * page->width + cx)] >> 24, 0xFFu);
  }
  lib.Clear();
  lib.LoadDirectory(Paths::AssetFile("sprites"));
}

TEST(SpriteRasterTest, ShapesCoverTheirInsideWithSoftEdges) {
  auto alphaAt = [](const std::vector<std::uint32_t>& px, int w, int x, int y) {
    return static_cast<int>(px[static_cast<std::size_t>(y * w + x)] >> 24);
  };
  struct Case {
    const char* what;
    Shape shape;
    int insideX, insideY, outsideX, outsideY;
  };
  Shape circle;
  circle.center = {16, 16}, circle.radius = 10;
  Shape ring;
  ring.type = Shape::Type::Ring, ring.center = {16, 16}, ring.radius = 12, ring.innerRadius = 8;
  Shape rect;
  rect.type = Shape::Type::Rectangle, rect.center = {16, 16}, rect.halfSize = {10, 4};
  Shape rotated = rect;
  rotated.rotation = 90;
  Shape rounded;
  rounded.type = Shape::Type::RoundedRectangle, rounded.center = {16, 16}, rounded.halfSize = {12, 12}, rounded.cornerRadius = 8;
  Shape poly;
  poly.type = Shape::Type::Polygon, poly.points = {{2, 2}, {30, 2}, {2, 30}};
  Shape star;
  star.type = Shape::Type::Star, star.center = {16, 16}, star.radius = 15, star.innerRadius = 6;
  star.Prepare();
  const Case cases[] = {
      {"circle", circle, 16, 16, 16, 28},
      {"ring: band inside, hole outside", ring, 16, 6, 16, 16},
      {"rectangle", rect, 24, 16, 16, 24},
      {"rotated rectangle", rotated, 16, 24, 24, 16},
      {"rounded corner cut", rounded, 16, 5, 5, 5},
      {"polygon", poly, 6, 6, 26, 26},
      {"star: near a tip inside, between tips outside", star, 16, 6, 5, 6},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> px;
    RasterizeShapes({c.shape}, 32, 32, px);
    EXPECT_EQ(alphaAt(px, 32, c.insideX, c.insideY), 255) << c.what;
    EXPECT_EQ(alphaAt(px, 32, c.outsideX, c.outsideY), 0) << c.what;
  }
  // An edge pixel of a circle is partly covered.
  std::vector<std::uint32_t> px;
  Shape edge;
  edge.center = {16.0f, 16.0f}, edge.radius = 10.0f;
  RasterizeShapes({edge}, 32, 32, px);
  const int a = alphaAt(px, 32, 26, 16);  // centre 26.5: half a pixel beyond the edge -> nothing
  const int b = alphaAt(px, 32, 24, 16);  // centre 24.5, distance 8.5 -> full
  const int soft = alphaAt(px, 32, 23, 23);  // distance ~10.6 from centre at (23.5, 23.5)
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(soft, 0);
  Shape diag;
  diag.center = {16.0f, 16.0f}, diag.radius = 10.25f;
  RasterizeShapes({diag}, 32, 32, px);
  EXPECT_GT(alphaAt(px, 32, 26, 16), 0);
  EXPECT_LT(alphaAt(px, 32, 26, 16), 255);
}

TEST(SpriteRasterTest, OutlineAndGradientPaintTheirColours) {
  Shape s;
  s.type = Shape::Type::Rectangle;
  s.center = {16, 16}, s.halfSize = {16, 16};
  s.fill.gradient = true;
  s.fill.color = Color::red(), s.fill.color2 = Color::blue();
  s.fill.from = {0, 0}, s.fill.to = {0, 32};
  s.outlineWidth = 3;
  s.outline.color = Color::green();
  std::vector<std::uint32_t> px;
  RasterizeShapes({s}, 32, 32, px);
  auto rgb = [&](int x, int y) { return px[static_cast<std::size_t>(y * 32 + x)] & 0xFFFFFFu; };
  EXPECT_EQ(rgb(1, 16), 0x00FF00u) << "outline band";
  EXPECT_GT(rgb(16, 4) >> 16, 0xD0u) << "near the top the fill is mostly red";
  EXPECT_LT(rgb(16, 4) & 0xFFu, 0x30u);
  EXPECT_GT(rgb(16, 28) & 0xFFu, 0xD0u) << "near the bottom mostly blue";
}

class MissingSpriteTest : public testsupport::RenderFixture {};

TEST_F(MissingSpriteTest, AMissingNameLogsOnceAndDrawsThePlaceholder) {
  LogCapture log;
  SpriteRenderer* r = Sprite("Missing", {0, 0}, Color::white(), "no_such_sprite_here");
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_TRUE(r->sprite()->placeholder);
  EXPECT_EQ(log.Count("no_such_sprite_here"), 1);
  Sprite("Again", {5, 0}, Color::white(), "no_such_sprite_here");
  EXPECT_EQ(log.Count("no_such_sprite_here"), 1) << "one line per name";
  EXPECT_EQ(SpriteLibrary::Instance().Find("no_such_sprite_here"), nullptr);
  Frame();
  // The checker: magenta and black squares (1 unit, 4 squares a side).
  cam_->backgroundColor = Color::FromBytes(0, 0, 255);
  const auto topLeft = PixelAtWorld({-0.4f, 0.4f});
  const auto next = PixelAtTarget(cam_->WorldToTarget({-0.1f, 0.4f}));
  EXPECT_TRUE(testsupport::Near(topLeft, 255, 0, 255)) << topLeft.r << "," << topLeft.g << "," << topLeft.b;
  EXPECT_TRUE(testsupport::Near(next, 0, 0, 0)) << next.r << "," << next.g << "," << next.b;
}

}  // namespace
