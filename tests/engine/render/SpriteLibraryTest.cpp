// Sprites authored as data: parsing, rasterising, failures and the placeholder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRaster.h"
#include "RenderFixture.h"
#include "engine/services/AtomicFile.h"
#include "support/TestCache.h"

using namespace engine;

namespace {

// Checks sprites from their JSON text to the pixels they own in an atlas page, covering parse
// errors, shape rasterising, the placeholder for unknown names and the cache on disk. LogCapture
// collects warnings and errors while it lives, so a test can count what a load reported. The
// library tests work on the one SpriteLibrary instance, so what a test loads or clears stays for
// the next one. The raster tests skip the library and call RasterizeShapes or the Shape methods
// directly.
struct LogCapture {
  LogCapture() {
    // The sink holds this object's address, so the destructor has to unset it before lines goes
    // away. There is one sink, so captures must not overlap: the end of an inner one would also
    // silence the outer one.
    Log::SetSink([this](LogLevel level, std::string_view text) {
      if (level >= LogLevel::Warning) lines.emplace_back(text);
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  // Counts lines that contain the text, not occurrences: a line that has it twice adds one.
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

// Each row is one broken input and a piece of the message it must cause. The row passes only if
// nothing loads and exactly one captured line has that piece, so a problem reported twice fails as
// well.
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
    // A new capture for each row keeps the counts from adding up across rows.
    LogCapture log;
    EXPECT_EQ(lib.LoadJson(c.json, "test.json"), 0) << c.what;
    EXPECT_EQ(log.Count(c.logPart), 1) << c.what << (log.lines.empty() ? "" : ": " + log.lines.front());
    // The lines naming the file must be as many as all captured lines, so a single message without
    // the file name fails the row.
    EXPECT_EQ(log.Count("test.json"), static_cast<int>(log.lines.size())) << c.what << ": errors name the file";
  }
  // Nine of the rows name their sprite, t_bad1 to t_bad9; the first three have no name to look up.
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(lib.Has("t_bad" + std::to_string(i)));
  // One good entry among bad ones still loads.
  LogCapture log;
  // The return value counts the sprites loaded, not the entries read, so two entries with one bad
  // give 1.
  EXPECT_EQ(lib.LoadJson(R"({"sprites": [{"name": "t_ok", "size": [8, 8], "shapes": [{"type": "circle"}]},
                                          {"name": "t_bad10", "shapes": [{"type": "nope"}]}]})", "mixed.json"), 1);
  EXPECT_TRUE(lib.Has("t_ok"));
}

TEST(SpriteLibraryTest, AGrowingSpriteSetSpreadsOverAtlasPagesWithoutLosingASprite) {
  // 24 sprites of 512 pixels, each with its grey copy beside it, cover far
  // more than one page of 2048 x 2048.
  auto& lib = SpriteLibrary::Instance();
  // Starts from an empty library, so that the page count below comes from this set and not from
  // sprites loaded earlier.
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
  // 24 sprites and 24 grey copies make 48 squares of 512. A 2048 page holds at most 4 x 4 = 16 of
  // them, so three pages is the least possible, and padding can only raise it.
  EXPECT_GE(lib.pageCount(), 3u);
  const Sprite& placeholder = lib.Placeholder();
  for (int i = 0; i < 24; ++i) {
    const Sprite* s = lib.Find("t_big" + std::to_string(i));
    ASSERT_NE(s, nullptr);
    const TextureData* page = Textures::Get(s->texture);
    ASSERT_NE(page, nullptr);
    EXPECT_LE(page->width, 2048);
    EXPECT_LE(page->height, 2048);
    // Page and top left corner must all match for a sprite to count as the placeholder; sharing
    // just the page with it is fine.
    EXPECT_FALSE(s->texture == placeholder.texture && s->u0 == placeholder.u0 && s->v0 == placeholder.v0);
    // Texture coordinates are fractions of the page, so the width in pixels is their difference
    // times the page width: on a 2048 page, 0.25 gives 512. The half pixel allows for float
    // rounding.
    EXPECT_NEAR((s->u1 - s->u0) * static_cast<float>(page->width), 512.0f, 0.5f);
    EXPECT_NEAR((s->gu1 - s->gu0) * static_cast<float>(page->width), 512.0f, 0.5f) << "the grey copy on the same page";
    // The sprite's pixels are where its region says: the circle's centre is opaque.
    const int cx = static_cast<int>((s->u0 + s->u1) * 0.5f * static_cast<float>(page->width));
    const int cy = static_cast<int>((s->v0 + s->v1) * 0.5f * static_cast<float>(page->height));
    // Pixels lie row by row, with alpha in the top byte. A wrong region would most likely hit a
    // gap or a circle's clear corner here.
    EXPECT_EQ(page->pixels[static_cast<std::size_t>(cy * page->width + cx)] >> 24, 0xFFu);
  }
  // Puts the asset sprites back, since later tests in the same process use this library and would
  // otherwise find only the big circles.
  lib.Clear();
  lib.LoadDirectory(Paths::AssetFile("sprites"));
}

TEST(SpriteRasterTest, ShapesCoverTheirInsideWithSoftEdges) {
  auto alphaAt = [](const std::vector<std::uint32_t>& px, int w, int x, int y) {
    return static_cast<int>(px[static_cast<std::size_t>(y * w + x)] >> 24);
  };
  // One pixel that must be fully opaque and one that must be fully clear, so the probes stay away
  // from the soft edge.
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
  // The same rectangle turned by a quarter reaches 4 pixels sideways and 10 up and down, so its
  // two probes are those of the unrotated one swapped.
  Shape rotated = rect;
  rotated.rotation = 90;
  Shape rounded;
  // The box spans 4 to 28, and the corner's arc is centred on (12, 12) with radius 8. Pixel (5, 5)
  // has its centre at 5.5, about 9.2 from there, so it is cut off although it lies inside the box.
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
  // A quarter pixel more radius changes the result for the same pixel (26, 16). Its centre is
  // about 10.51 from the circle's, now 0.26 beyond the edge instead of 0.51, and so within the
  // half pixel over which coverage fades out.
  diag.center = {16.0f, 16.0f}, diag.radius = 10.25f;
  RasterizeShapes({diag}, 32, 32, px);
  EXPECT_GT(alphaAt(px, 32, 26, 16), 0);
  EXPECT_LT(alphaAt(px, 32, 26, 16), 255);
}

TEST(SpriteRasterTest, OutlineAndGradientPaintTheirColours) {
  Shape s;
  s.type = Shape::Type::Rectangle;
  // The rectangle fills the whole 32 x 32 image, so the outline can show only where it is painted
  // inward from the edge.
  s.center = {16, 16}, s.halfSize = {16, 16};
  s.fill.gradient = true;
  s.fill.color = Color::red(), s.fill.color2 = Color::blue();
  // The blend runs down the full height and is sampled at pixel centres. Row 4 is at 4.5 / 32 =
  // 0.14, which leaves red near 0xDB and blue near 0x24; row 28 is at 0.89, with blue near 0xE3.
  s.fill.from = {0, 0}, s.fill.to = {0, 32};
  s.outlineWidth = 3;
  s.outline.color = Color::green();
  std::vector<std::uint32_t> px;
  RasterizeShapes({s}, 32, 32, px);
  // Drops the alpha byte, leaving red in bits 16 to 23, green in 8 to 15 and blue in the lowest 8.
  auto rgb = [&](int x, int y) { return px[static_cast<std::size_t>(y * 32 + x)] & 0xFFFFFFu; };
  EXPECT_EQ(rgb(1, 16), 0x00FF00u) << "outline band";
  EXPECT_GT(rgb(16, 4) >> 16, 0xD0u) << "near the top the fill is mostly red";
  EXPECT_LT(rgb(16, 4) & 0xFFu, 0x30u);
  EXPECT_GT(rgb(16, 28) & 0xFFu, 0xD0u) << "near the bottom mostly blue";
}

TEST(SpriteRasterTest, ARadialGradientGoesByTheDistanceFromItsCentre) {
  Shape s;
  s.type = Shape::Type::Rectangle;
  s.center = {16, 16}, s.halfSize = {16, 16};
  s.fill.gradient = s.fill.radial = true;
  s.fill.color = Color{1, 0, 0, 0}, s.fill.color2 = Color::red();
  // For a radial fill, from is the centre and the distance to the other point is the radius, here
  // 16. Pixel (16, 8) has its centre about 7.5 away, which gives an alpha near 0x78, inside the
  // tolerance around 0x80.
  s.fill.from = {16, 16}, s.fill.to = {16, 0};
  std::vector<std::uint32_t> px;
  RasterizeShapes({s}, 32, 32, px);
  auto alpha = [&](int x, int y) { return static_cast<int>(px[static_cast<std::size_t>(y * 32 + x)] >> 24); };
  EXPECT_LT(alpha(16, 16), 0x10) << "clear at the centre";
  EXPECT_NEAR(alpha(16, 8), alpha(8, 16), 2) << "the same at the same distance along either axis";
  EXPECT_NEAR(alpha(16, 8), 0x80, 0x10) << "half way out, half way up";
  EXPECT_EQ(alpha(0, 0), 0xFF) << "past the radius (the corners) it holds the outer colour";
}

class MissingSpriteTest : public testsupport::RenderFixture {};

TEST_F(MissingSpriteTest, AMissingNameLogsOnceAndDrawsThePlaceholder) {
  LogCapture log;
  SpriteRenderer* r = Sprite("Missing", {0, 0}, Color::white(), "no_such_sprite_here");
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_TRUE(r->sprite()->placeholder);
  EXPECT_EQ(log.Count("no_such_sprite_here"), 1);
  // A second renderer asks for the same unknown name, and the count must stay at 1. It stands five
  // units away, so it does not cover the squares probed below.
  Sprite("Again", {5, 0}, Color::white(), "no_such_sprite_here");
  EXPECT_EQ(log.Count("no_such_sprite_here"), 1) << "one line per name";
  // Find still reports the name as missing; the placeholder is what the renderer shows, not an
  // entry stored under that name.
  EXPECT_EQ(SpriteLibrary::Instance().Find("no_such_sprite_here"), nullptr);
  Frame();
  // The checker: magenta and black squares (1 unit, 4 squares a side).
  cam_->backgroundColor = Color::FromBytes(0, 0, 255);
  // The sprite spans -0.5 to 0.5 and each square is 0.25 wide, so x = -0.4 falls in the first
  // column and -0.1 in the second, both in the top row. Neighbours must differ in colour.
  const auto topLeft = PixelAtWorld({-0.4f, 0.4f});
  const auto next = PixelAtTarget(cam_->WorldToTarget({-0.1f, 0.4f}));
  EXPECT_TRUE(testsupport::Near(topLeft, 255, 0, 255)) << topLeft.r << "," << topLeft.g << "," << topLeft.b;
  EXPECT_TRUE(testsupport::Near(next, 0, 0, 0)) << next.r << "," << next.g << "," << next.b;
}

// The pixels a sprite has in its atlas page.
std::vector<std::uint32_t> AtlasPixels(const Sprite& s) {
  const TextureData* page = Textures::Get(s.texture);
  // Rounded, not truncated: the product can land just below a whole number, and cutting it off
  // would shift the whole region by one pixel.
  const int x0 = static_cast<int>(std::lround(s.u0 * static_cast<float>(page->width)));
  const int y0 = static_cast<int>(std::lround(s.v0 * static_cast<float>(page->height)));
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) out.push_back(page->pixels[static_cast<std::size_t>((y0 + y) * page->width + x0 + x)]);
  // The copy has no trace of where the region lay, so two loads compare equal even if the sprite
  // was packed in another place.
  return out;
}

// Gives each test a cache directory of its own that starts out missing, so the counts of cached
// and rasterised sprites can be exact.
class SpriteCacheTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    // Set before the library is touched, so that anything a first load writes goes to the
    // directory removed below and not to the shared one.
    Paths::SetCacheDir(dataDir_ + "/cache");
    // The library's first use loads the assets; the test starts without a cache.
    SpriteLibrary::Instance();
    std::filesystem::remove_all(dataDir_ + "/cache");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The cache path is global, so the tests that follow need the shared directory back.
    Paths::SetCacheDir(testsupport::SharedCacheDir());
  }
  static std::map<std::string, std::vector<std::uint32_t>> Pixels(const std::vector<std::string>& names) {
    std::map<std::string, std::vector<std::uint32_t>> out;
    for (const std::string& n : names) out[n] = AtlasPixels(SpriteLibrary::Instance().Get(n));
    return out;
  }
  // Replaces the file. The stream is a temporary that closes at the end of the statement, so the
  // text is on disk before the next load reads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST(SpriteRasterTest, EveryShapeCoversNothingOutsideItsBounds) {
  // Shapes are painted over their bounds only, so a shape must cover no pixel outside them.
  std::vector<Shape> shapes(8);
  shapes[0].center = {70, 10}, shapes[0].radius = 12;  // past the sprite's edge
  // The inner radius is larger than the outer one, a case in which bounds taken from the outer
  // radius alone could be too small.
  shapes[1].type = Shape::Type::Ring, shapes[1].center = {20, 20}, shapes[1].radius = 6, shapes[1].innerRadius = 14;
  shapes[2].type = Shape::Type::Rectangle, shapes[2].center = {30, 30}, shapes[2].halfSize = {25, 3}, shapes[2].rotation = 30;
  shapes[3].type = Shape::Type::RoundedRectangle, shapes[3].center = {30, 30}, shapes[3].halfSize = {20, 9};
  // The corner radius is far larger than either half size, so bounds and distance have to agree on
  // such a value too.
  shapes[3].cornerRadius = 40, shapes[3].rotation = 135;
  shapes[4].type = Shape::Type::Polygon, shapes[4].points = {{5, 5}, {60, 10}, {20, 20}, {40, 58}};
  shapes[5].type = Shape::Type::Star, shapes[5].center = {32, 32}, shapes[5].radius = 30, shapes[5].innerRadius = 9;
  shapes[5].rotation = 17, shapes[5].starPoints = 7;
  shapes[6].type = Shape::Type::Rectangle, shapes[6].center = {-3, 40}, shapes[6].halfSize = {8, 8}, shapes[6].outlineWidth = 2;
  // Smaller than a pixel: only the four samples nearest the centre, about 0.35 away, come within
  // half a pixel of its edge.
  shapes[7].center = {32, 32}, shapes[7].radius = 0.2f;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    Shape& s = shapes[i];
    // Called before Bounds and SignedDistance, once the fields are final.
    s.Prepare();
    Vector2 lo, hi;
    s.Bounds(lo, hi);
    int covered = 0;
    // Samples every half pixel, well past all the shapes on each side, so coverage far outside the
    // bounds is noticed too.
    for (float y = -60.25f; y < 130.0f; y += 0.5f)
      for (float x = -60.25f; x < 130.0f; x += 0.5f) {
        // Coverage ends half a pixel beyond the edge, so a sample counts as covered below that
        // distance, not just below zero.
        if (s.SignedDistance({x, y}) >= 0.5f) continue;
        ++covered;
        ASSERT_TRUE(x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y) << "shape " << i << " covers " << x << "," << y;
      }
    // Without this, a shape that covers nothing would pass unchecked.
    EXPECT_GT(covered, 0) << "shape " << i;
  }
}

TEST_F(SpriteCacheTest, ShapeSpritesComeTheSameFromTheCacheAndAreMadeAgainWhenChangedOrDamaged) {
  const std::string dir = dataDir_ + "/sprites";
  std::filesystem::create_directories(dir);
  // Only the star depends on the argument, so writing the file with another count changes one
  // sprite and leaves two that the cache can still serve.
  auto file = [](int starPoints) {
    return R"({"pixelsPerUnit": 32, "sprites": [
      {"name": "t_cache_ring", "size": [48, 40], "shapes": [{"type": "ring", "radius": 18, "thickness": 5,
        "fill": {"from": "#ff8800", "to": "#2244ffcc"}, "outline": {"color": "#101010", "width": 1.5}}]},
      {"name": "t_cache_box", "size": [40, 40], "shapes": [{"type": "roundrect", "center": [30, 12], "size": [36, 14],
        "corner": 5, "rotation": 30, "fill": "#33cc66"}]},
      {"name": "t_cache_star", "size": [64, 64], "shapes": [{"type": "circle", "radius": 12, "fill": "#ffffff80"},
        {"type": "star", "count": )" + std::to_string(starPoints) + R"(, "inner": 12, "rotation": 10, "fill": "#ffcc00"}]}]})";
  };
  const std::vector<std::string> names = {"t_cache_ring", "t_cache_box", "t_cache_star"};
  auto& lib = SpriteLibrary::Instance();
  // The steps build on each other through the file and the cache left by the one before, so their
  // order matters. In each, cached and rasterised add up to the three sprites.
  struct Step {
    const char* what;
    std::function<void()> before;
    int cached, rasterised;
    // False for the first step, which has nothing to compare with, and for the changed star.
    bool sameAsBefore;
  } steps[] = {
      {"no cache yet", [&] { Write(dir + "/a.json", file(5)); }, 0, 3, false},
      {"all from the cache", [] {}, 3, 0, true},
      {"one sprite changed", [&] { Write(dir + "/a.json", file(6)); }, 2, 1, false},
      {"a damaged cache", [&] {
         const std::string path = dataDir_ + "/cache/sprites.cache";
         auto bytes = *AtomicFile::ReadAll(path);
         // Flips one bit in the middle of the file. The row expects 0 cached and 3 rasterised, so
         // damage anywhere discards the whole cache and not just one entry.
         bytes[bytes.size() / 2] ^= 0x40;
         ASSERT_TRUE(AtomicFile::WriteAll(path, bytes));
       }, 0, 3, true},
      {"the cache made again", [] {}, 3, 0, true},
  };
  LogCapture log;  // reloading a sprite warns that it replaces the earlier one
  std::map<std::string, std::vector<std::uint32_t>> before;
  for (const Step& s : steps) {
    s.before();
    // The result counts sprites from either source, so it is 3 in every step; lastLoad tells how
    // they were obtained.
    ASSERT_EQ(lib.LoadDirectory(dir), 3) << s.what;
    EXPECT_EQ(lib.lastLoad().cached, s.cached) << s.what;
    EXPECT_EQ(lib.lastLoad().rasterised, s.rasterised) << s.what;
    const auto now = Pixels(names);
    if (s.sameAsBefore) {
      EXPECT_TRUE(now == before) << s.what << ": the pixels differ";
    }
    // Matched by the text of the row, so renaming that step would silently drop these checks.
    if (std::string(s.what) == "one sprite changed") {
      EXPECT_TRUE(now.at("t_cache_ring") == before.at("t_cache_ring") && now.at("t_cache_box") == before.at("t_cache_box"));
      EXPECT_FALSE(now.at("t_cache_star") == before.at("t_cache_star")) << "six points, not five";
    }
    // Each step compares with the one just before it, so the pixels made after the damage are held
    // against the six-pointed star.
    before = now;
  }
}

TEST_F(SpriteCacheTest, EverySpriteOfTheAssetsIsTheSameFromTheCache) {
  auto& lib = SpriteLibrary::Instance();
  const std::string dir = Paths::AssetFile("sprites");
  LogCapture log;
  const int count = lib.LoadDirectory(dir);
  // Keeps the test from passing on an empty or nearly empty directory.
  ASSERT_GT(count, 20);
  // SetUp removed the cache, so this first load has to draw every sprite.
  EXPECT_EQ(lib.lastLoad().rasterised, count);
  std::map<std::string, std::vector<std::uint32_t>> made;
  // Names and pixels are copied out before the second load, which may replace the sprites and
  // their pages.
  for (const auto& [name, sprite] : lib.sprites()) made[std::string(name)] = AtlasPixels(*sprite);
  ASSERT_EQ(lib.LoadDirectory(dir), count);
  EXPECT_EQ(lib.lastLoad().cached, count);
  EXPECT_EQ(lib.lastLoad().rasterised, 0);
  int differ = 0;
  for (const auto& [name, sprite] : lib.sprites()) {
    const auto it = made.find(std::string(name));
    // A name absent from the first pass counts as a difference too. The failure does not end the
    // loop, so one run lists every sprite that differs.
    if (it == made.end() || it->second != AtlasPixels(*sprite)) {
      ++differ;
      ADD_FAILURE() << "sprite " << name << " differs from the cache";
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
