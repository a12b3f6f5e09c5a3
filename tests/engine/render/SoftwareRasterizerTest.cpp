// The CPU rasteriser of the software renderer's device: blending, coverage of
// pixel centres and shared edges, turned quads, exact and filtered texture
// reads, clipping and hostile geometry; and the device handing SDL one frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "RenderFixture.h"

using namespace engine;
using testsupport::Rgba;
using testsupport::Unpack;

namespace {

// A texture of the given texels (rows top to bottom).
TextureId MakeTexture(int w, int h, const std::vector<std::uint32_t>& texels, bool smooth = true) {
  // The texels replace the texture's pixels as they are, so the caller must pass exactly w * h of
  // them.
  const TextureId id = Textures::Create("raster test", w, h);
  TextureData* t = Textures::Get(id);
  t->pixels = texels;
  t->smooth = smooth;
  return id;
}

TextureId White() {
  // Created on first use and shared by the later calls. A single white texel leaves the vertex
  // colour unchanged wherever the texture is read.
  static const TextureId id = MakeTexture(1, 1, {0xFFFFFFFFu});
  return id;
}

struct Quad {
  float x0, y0, x1, y1;
};

// Pairs a draw list with a small frame. The constructor opens the list, the Add calls append to
// it, and Draw closes it and rasterises it into the frame; At and Count are meaningful only after
// that. A test may also add its own items through the list before Draw.
class Raster {
 public:
  Raster(int w, int h, Color background = Color::black()) {
    frame.Resize(w, h);
    frame.Clear(background);
    list.Begin();
  }
  // An upright quad; u/v from the first to the second corner.
  Raster& Add(TextureId tex, Quad q, VertexColor c, BlendMode blend = BlendMode::Alpha, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1) {
    const Vector2 corners[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
    return AddCorners(tex, corners, c, blend, u0, v0, u1, v1);
  }
  Raster& AddCorners(TextureId tex, const Vector2 (&corners)[4], VertexColor c, BlendMode blend = BlendMode::Alpha,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    // Each quad takes the next order within one layer, so later quads are drawn over earlier ones.
    list.BeginItem(tex, blend, 0, order++);
    list.AddQuad(corners, u0, v0, u1, v1, c);
    list.EndItem();
    return *this;
  }
  void Draw(float scale = 1.0f) {
    list.End();
    frame.Draw(list, scale);
  }
  // The index is not checked: x and y must lie inside the frame.
  Rgba At(int x, int y) const { return Unpack(frame.pixels()[static_cast<std::size_t>(y * frame.width() + x)]); }
  int Count(bool (*pred)(Rgba)) const {
    int n = 0;
    for (std::uint32_t p : frame.pixels()) n += pred(Unpack(p)) ? 1 : 0;
    return n;
  }

  SoftwareRasterizer frame;
  DrawList list;
  int order = 0;
};

// Relies on a black background, the default of Raster. Alpha is ignored because an opaque black
// pixel has it too.
bool Lit(Rgba c) { return c.r > 0 || c.g > 0 || c.b > 0; }

TEST(SoftwareRasterizerTest, BlendsTintsAndAddsAsSdlDoes) {
  const TextureId texel = MakeTexture(1, 1, {Textures::Pack(200, 100, 50, 255)});
  const TextureId clear = MakeTexture(1, 1, {0u});
  // Worked values: half alpha gives red 255 * 128/255 + 200 * 127/255, about 228, and green 100 *
  // 127/255, about 50. An alpha of 51 is one fifth, so blue becomes 50 / 5 = 10 while red and
  // green match the background and stay. Additive green is 100 + 100 * 128/255, about 150.
  struct Case {
    const char* what;
    TextureId tex;
    VertexColor colour;
    BlendMode blend;
    int r, g, b, a;
  } cases[] = {
      // Over a background of (200, 100, 0).
      {"opaque replaces", White(), {10, 20, 30, 255}, BlendMode::Alpha, 10, 20, 30, 255},
      {"half alpha mixes", White(), {255, 0, 0, 128}, BlendMode::Alpha, 228, 50, 0, 255},
      {"the texel is tinted", texel, {128, 255, 255, 255}, BlendMode::Alpha, 100, 100, 50, 255},
      {"tinted alpha", texel, {255, 255, 255, 51}, BlendMode::Alpha, 200, 100, 10, 255},
      {"additive adds colour times alpha", White(), {0, 100, 200, 128}, BlendMode::Additive, 200, 150, 100, 255},
      {"additive saturates", White(), {255, 255, 255, 255}, BlendMode::Additive, 255, 255, 255, 255},
      {"a clear texel leaves the pixel", clear, {255, 255, 255, 255}, BlendMode::Alpha, 200, 100, 0, 255},
  };
  for (const Case& c : cases) {
    Raster r(8, 8, Color::FromBytes(200, 100, 0));
    r.Add(c.tex, {2, 2, 6, 6}, c.colour, c.blend);
    r.Draw();
    const Rgba px = r.At(3, 3);
    // One step of slack per channel for rounding; alpha must be exact, as the frame stays opaque.
    EXPECT_NEAR(px.r, c.r, 1) << c.what;
    EXPECT_NEAR(px.g, c.g, 1) << c.what;
    EXPECT_NEAR(px.b, c.b, 1) << c.what;
    EXPECT_EQ(px.a, c.a) << c.what;
    const Rgba outside = r.At(0, 0);
    EXPECT_TRUE(outside.r == 200 && outside.g == 100 && outside.b == 0) << c.what << ": outside the quad";
  }
}

TEST(SoftwareRasterizerTest, PixelsAreCoveredWhenTheirCentreIsInsideAndSharedEdgesOnce) {
  // Centres x 10.5 .. 29.5 (20 columns) and y 20.5 .. 40.5 (21 rows).
  {
    Raster r(64, 64);
    // The left edge passes exactly through the centres of column 10 and the right edge through
    // those of column 30. The first are covered and the second are not, which is the rule that
    // lets neighbours share an edge.
    r.Add(White(), {10.5f, 20.25f, 30.5f, 40.75f}, {255, 255, 255, 255});
    r.Draw();
    EXPECT_EQ(r.Count(Lit), 20 * 21);
    EXPECT_TRUE(Lit(r.At(10, 20)) && Lit(r.At(29, 40)) && !Lit(r.At(30, 30)) && !Lit(r.At(9, 30)) && !Lit(r.At(20, 41)));
  }
  // Tiles meeting at fractional positions and a fan of uneven triangles, drawn
  // additively: a pixel covered twice would show 20, a gap 0.
  Raster r(64, 64);
  // Chosen around pixel centres: 17.5 lies exactly on one, the strip from 17.5 to 17.8 holds only
  // that one, 31.0 falls between two pixels, and 44.49 stops just short of the centre at 44.5.
  const float cuts[] = {3.3f, 17.5f, 17.8f, 31.0f, 44.49f};
  for (int i = 0; i + 1 < 5; ++i)
    for (int j = 0; j + 1 < 5; ++j) r.Add(White(), {cuts[i], cuts[j], cuts[i + 1], cuts[j + 1]}, {10, 0, 0, 255}, BlendMode::Additive);
  // The fan is built by hand because Add only makes quads. It goes into the green channel and the
  // tiles into red, so one frame counts the coverage of both separately.
  r.list.BeginItem(White(), BlendMode::Additive, 0, 100);
  const std::uint32_t centre = r.list.AddVertex({54.3f, 54.1f}, 0, 0, {0, 10, 0, 255});
  Random::InitState(3);
  std::vector<std::uint32_t> rim;
  for (int k = 0; k < 13; ++k) {
    // The spokes are about 0.483 radians apart and each shifts by at most 0.15, so neighbours stay
    // at least 0.18 apart and in order. Were they to swap, triangles would overlap and the count
    // below would fail for the wrong reason.
    const float a = static_cast<float>(k) * 6.2831853f / 13.0f + Random::Range(-0.15f, 0.15f);
    const float rad = Random::Range(5.0f, 9.5f);
    rim.push_back(r.list.AddVertex({54.3f + rad * std::cos(a), 54.1f + rad * std::sin(a)}, 0, 0, {0, 10, 0, 255}));
  }
  // The modulo closes the fan by joining the last rim vertex to the first.
  for (std::size_t k = 0; k < rim.size(); ++k) r.list.AddTriangle(centre, rim[k], rim[(k + 1) % rim.size()]);
  r.list.EndItem();
  r.Draw();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Rgba p = r.At(x, y);
      ASSERT_TRUE(p.r == 0 || p.r == 10) << "tile pixel " << x << "," << y << " covered " << p.r / 10 << " times";
      ASSERT_TRUE(p.g == 0 || p.g == 10) << "fan pixel " << x << "," << y << " covered " << p.g / 10 << " times";
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      // Half open like the coverage rule: a centre on the first cut would belong to the tiles, one
      // on the last would not.
      const bool inTiles = cx >= 3.3f && cx < 44.49f && cy >= 3.3f && cy < 44.49f;
      ASSERT_EQ(p.r == 10, inTiles) << "tile pixel " << x << "," << y;
    }
  // The farthest centre checked, (57.5, 57.5), is about 4.7 from the hub, and the smallest rim
  // radius is 5. Rim edges are straight and cut inside that radius, so a new seed or wider jitter
  // can leave this block partly uncovered.
  for (int y = 51; y <= 57; ++y)
    for (int x = 51; x <= 57; ++x) EXPECT_EQ(r.At(x, y).g, 10) << "no gap inside the fan at " << x << "," << y;
}

TEST(SoftwareRasterizerTest, TurnedQuadsCoverTheirShapeAndCarryTheirTexture) {
  // A 2 x 2 texture of four colours, drawn 40 pixels wide, turned 90 degrees
  // clockwise about (50, 50): the top-left texel lands at the top right.
  const std::uint32_t red = Textures::Pack(255, 0, 0, 255), green = Textures::Pack(0, 255, 0, 255),
                      blue = Textures::Pack(0, 0, 255, 255), white = 0xFFFFFFFFu;
  // Without smoothing a probe reads one plain texel, so the colours can be compared exactly.
  const TextureId quadrants = MakeTexture(2, 2, {red, green, blue, white}, /*smooth=*/false);
  Raster r(100, 100);
  const Vector2 turned[4] = {{70, 30}, {70, 70}, {30, 70}, {30, 30}};  // where the unturned TL, TR, BR, BL go
  r.AddCorners(quadrants, turned, {255, 255, 255, 255});
  r.Draw();
  // Each probe sits in the middle of a 20 x 20 block. The top-left texel, red, is at the top
  // right; green follows at the bottom right, white at the bottom left and blue at the top left.
  struct Probe {
    int x, y, r, g, b;
  } probes[] = {{60, 40, 255, 0, 0}, {60, 60, 0, 255, 0}, {40, 60, 255, 255, 255}, {40, 40, 0, 0, 255}};
  for (const Probe& p : probes) {
    const Rgba c = r.At(p.x, p.y);
    EXPECT_TRUE(c.r == p.r && c.g == p.g && c.b == p.b) << "at " << p.x << "," << p.y << ": " << c.r << "," << c.g << "," << c.b;
  }
  // A square of side 40 turned 45 degrees: the diamond |dx| + |dy| < 28.28 about (50, 50).
  Raster d(100, 100);
  // Half the diagonal of a square of side 40, about 28.28.
  const float h = 20.0f * std::sqrt(2.0f);
  const Vector2 diamond[4] = {{50, 50 - h}, {50 + h, 50}, {50, 50 + h}, {50 - h, 50}};
  d.AddCorners(White(), diamond, {255, 255, 255, 255});
  d.Draw();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const float m = std::fabs(static_cast<float>(x) + 0.5f - 50.0f) + std::fabs(static_cast<float>(y) + 0.5f - 50.0f);
      // Pixels within 0.75 of the outline are left unchecked, since rounding of the slanted edges
      // may put their centres on either side.
      if (m < h - 0.75f) {
        ASSERT_TRUE(Lit(d.At(x, y))) << x << "," << y;
      } else if (m > h + 0.75f) {
        ASSERT_FALSE(Lit(d.At(x, y))) << x << "," << y;
      }
    }
}

TEST(SoftwareRasterizerTest, TexelsMappedOneToOneAreCopiedExactlyAndMagnifiedOnesFiltered) {
  std::vector<std::uint32_t> texels(64);
  Random::InitState(11);
  for (auto& t : texels)
    t = Textures::Pack(static_cast<std::uint8_t>(Random::Range(0, 256)), static_cast<std::uint8_t>(Random::Range(0, 256)),
                       static_cast<std::uint8_t>(Random::Range(0, 256)), 255);
  // The texture is smooth, so this also shows that filtering does not blur texels drawn at their
  // own size.
  const TextureId tex = MakeTexture(8, 8, texels);
  struct Case {
    const char* what;
    float u0, v0, u1, v1;
    bool mirrorX, mirrorY;
  } cases[] = {{"upright", 0, 0, 1, 1, false, false}, {"mirrored", 1, 0, 0, 1, true, false}, {"flipped", 0, 1, 1, 0, false, true}};
  for (const Case& c : cases) {
    Raster r(20, 20);
    // Eight texels over eight pixels put each pixel centre on a texel centre. Swapping u0 and u1,
    // or v0 and v1, mirrors the image without moving the quad.
    r.Add(tex, {5, 7, 13, 15}, {255, 255, 255, 255}, BlendMode::Alpha, c.u0, c.v0, c.u1, c.v1);
    r.Draw();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int tx = c.mirrorX ? 7 - x : x, ty = c.mirrorY ? 7 - y : y;
        // The quad starts at column 5, row 7 of a frame 20 pixels wide.
        ASSERT_EQ(r.frame.pixels()[static_cast<std::size_t>((7 + y) * 20 + 5 + x)], texels[static_cast<std::size_t>(ty * 8 + tx)])
            << c.what << " at texel " << tx << "," << ty;
      }
  }
  // Black and white texels stretched over 200 pixels: a ramp, black and white at the ends.
  const TextureId pair = MakeTexture(2, 1, {Textures::Pack(0, 0, 0, 255), 0xFFFFFFFFu});
  // The texel centres fall at x 50 and x 150. Before the first and after the second the colour is
  // flat, which gives 0 at 10 and 255 at 190, and between them it rises evenly to about 128 in the
  // middle.
  Raster r(200, 4);
  r.Add(pair, {0, 0, 200, 4}, {255, 255, 255, 255});
  r.Draw();
  EXPECT_EQ(r.At(10, 1).r, 0);
  EXPECT_EQ(r.At(190, 1).r, 255);
  EXPECT_NEAR(r.At(100, 1).r, 128, 3);
  for (int x = 1; x < 200; ++x) ASSERT_GE(r.At(x, 1).r, r.At(x - 1, 1).r) << x;
}

TEST(SoftwareRasterizerTest, GeometryOutsideTheFrameOrTheTextureOrTheListIsClippedOrSkipped) {
  const TextureId tex = MakeTexture(2, 1, {Textures::Pack(255, 0, 0, 255), Textures::Pack(0, 0, 255, 255)}, false);
  Raster r(40, 30);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // Over 20 pixels u runs from -5 to 5, so the first column reads at -4.75 and the last at 4.75,
  // both far outside 0 to 1.
  r.Add(tex, {0, 0, 20, 15}, {255, 255, 255, 255}, BlendMode::Alpha, -5, -5, 5, 5);  // reads past the texture
  r.Add(White(), {-1e30f, 20, 1e30f, 25}, {0, 255, 0, 255});                        // far past both sides
  r.Add(White(), {-1000, 26, 20, 29}, {255, 255, 255, 255});
  // The quads with a NaN or infinite corner would cover the probe at (35, 5) if they were drawn in
  // part, and they come late enough to paint over the first quad's corners as well.
  r.Add(White(), {0, 0, 40, nan}, {255, 255, 255, 255});
  r.Add(White(), {0, 0, inf, 30}, {255, 255, 255, 255});
  r.Add(White(), {30, 0, 30, 30}, {255, 255, 255, 255});  // no width
  r.list.BeginItem(White(), BlendMode::Alpha, 0, 99);
  const std::uint32_t a = r.list.AddVertex({0, 0}, 0, 0, {255, 255, 255, 255});
  // The vertex a is the newest in the list, so a + 1 is already past its end.
  r.list.AddTriangle(a, a + 1, a + 1000);  // indices past the list
  r.list.EndItem();
  r.Draw();
  const Rgba corner = r.At(0, 0), farCorner = r.At(19, 14), band = r.At(39, 22), rest = r.At(35, 5);
  EXPECT_TRUE(corner.r == 255 && corner.b == 0) << "clamped to the left texel";
  EXPECT_TRUE(farCorner.r == 0 && farCorner.b == 255) << "clamped to the right texel";
  EXPECT_EQ(band.g, 255) << "the band reaches the frame's edge";
  EXPECT_TRUE(Lit(r.At(0, 27)) && !Lit(r.At(20, 27))) << "a quad from far outside ends where it should";
  EXPECT_FALSE(Lit(rest)) << "nothing from the broken quads";
}

TEST(SoftwareRasterizerTest, ScaleDrawsTheListIntoASmallerFrame) {
  Raster r(50, 40);
  r.Add(White(), {20, 20, 60, 40}, {255, 255, 255, 255});
  // At half scale the quad covers x 10 to 30 and y 10 to 20, which gives the 20 * 10 pixels
  // counted below.
  r.Draw(0.5f);
  EXPECT_EQ(r.Count(Lit), 20 * 10);
  EXPECT_TRUE(Lit(r.At(10, 10)) && Lit(r.At(29, 19)) && !Lit(r.At(9, 10)) && !Lit(r.At(30, 19)));
}

class SoftwareDeviceTest : public testsupport::RenderFixture {};

TEST_F(SoftwareDeviceTest, AThousandSpritesAreOneUpdateAndOneCopyIntoSdl) {
  for (int i = 0; i < 1000; ++i) {
    // The grid of 40 by 25 stays inside the view, so no sprite is culled and the triangle count is
    // exactly 2 * 1000. Turning each sprite by its own angle makes most of them slanted quads.
    SpriteRenderer* s = Sprite("S", {static_cast<float>(i % 40) * 0.4f - 8.0f, static_cast<float>(i / 40) * 0.35f - 4.5f},
                               Color::white(), i % 2 ? "circle" : "star");
    s->transform()->localEulerAngles({0, 0, static_cast<float>(i)});
    s->transform()->localScale({0.3f, 0.3f, 1});
  }
  Frame();
  auto device = SdlRenderDevice::CreateSoftware(1280, 720);
  ASSERT_TRUE(device && device->composes());
  render_->DrawTo(*device);
  EXPECT_LE(device->sdlCalls, 8) << "the first frame also makes the frame texture";
  // Drawn again because the first frame includes one-time work; the second shows the steady cost
  // of a frame.
  render_->DrawTo(*device);
  EXPECT_EQ(device->sdlCalls, 2) << "a texture update and a copy";
  EXPECT_EQ(render_->stats().sdlCalls, 2);
  EXPECT_EQ(render_->stats().drawCalls, 1);
  EXPECT_EQ(render_->stats().triangles, 2000);
}

TEST_F(SoftwareDeviceTest, ARenderScaleComposesASmallerFrameCopiedOneToOne) {
  // What the render system does for a lower graphics quality: SDL's scale and the device's.
  Sprite("Left", {-4, 0}, Color::red());
  cam_->backgroundColor = Color::black();
  Frame();
  auto device = SdlRenderDevice::CreateSoftware(1280, 720);
  ASSERT_TRUE(device);
  // Both scales must agree: the device composes the smaller frame, and SDL's scale shrinks the
  // area it is copied to.
  SDL_RenderSetScale(device->renderer(), 0.5f, 0.5f);
  device->SetScale(0.5f);
  render_->DrawTo(*device);
  // Back to full scale before the target is read at its full 1280 x 720.
  SDL_RenderSetScale(device->renderer(), 1.0f, 1.0f);
  std::vector<std::uint32_t> argb;
  ASSERT_TRUE(ReadTargetPixels(device->renderer(), 1280, 720, argb));
  // y is cut to a whole row before it is multiplied by the width; multiplying first would let a
  // fraction of y shift the probe along the row.
  auto at = [&](Vector2 target) { return Unpack(argb[static_cast<std::size_t>(target.y) * 1280 + static_cast<std::size_t>(target.x)]); };
  // The sprite's full-size centre is at (352, 360) and at half scale at (176, 180). It is then 36
  // pixels wide, so the full-size centre lies clear of it.
  const Vector2 centre = cam_->WorldToTarget({-4, 0});
  EXPECT_TRUE(testsupport::Near(at(centre * 0.5f), 255, 0, 0)) << "the sprite at half its place";
  EXPECT_TRUE(testsupport::Near(at(centre), 0, 0, 0)) << "nothing at its full-size place";
  EXPECT_TRUE(testsupport::Near(at({1000, 600}), 0, 0, 0)) << "the rest of the target is not drawn on";
}

// The GPU renderers' path, run on SDL's software renderer: each batch one
// call over its own vertices, the sprites where and in the colour they belong.
TEST_F(SoftwareDeviceTest, ThroughSdlsGeometryEachBatchIsOneCall) {
  struct Placed {
    Vector2 at;
    Color color;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 200; ++i) {
    // Sprites are 0.5 wide and 0.8 apart, so none overlap and each centre shows its own colour
    // whatever the drawing order.
    const Vector2 at{static_cast<float>(i % 20) * 0.8f - 7.6f, static_cast<float>(i / 20) * 0.8f - 3.6f};
    const Color c = i % 3 == 0 ? Color::red() : i % 3 == 1 ? Color::green() : Color::white();
    SpriteRenderer* s = Sprite("S", at, c, i % 2 ? "circle" : "square");
    s->transform()->localScale({0.5f, 0.5f, 1});
    s->sortingOrder = 3 - i % 4;  // drawn in another order than submitted
    placed.push_back({at, c});
  }
  cam_->backgroundColor = Color::black();
  Frame();
  // The last argument turns composing off, so the device hands the batches to SDL as geometry.
  auto device = SdlRenderDevice::CreateSoftware(1280, 720, false);
  ASSERT_TRUE(device && !device->composes());
  render_->DrawTo(*device);
  render_->DrawTo(*device);
  EXPECT_EQ(device->sdlCalls, 3) << "a clear colour, a clear and one geometry call for the atlas";
  EXPECT_EQ(render_->stats().triangles, 400);
  std::vector<std::uint32_t> argb;
  ASSERT_TRUE(ReadTargetPixels(device->renderer(), 1280, 720, argb));
  for (const Placed& p : placed) {
    const Vector2 t = cam_->WorldToTarget(p.at);
    const Rgba got = Unpack(argb[static_cast<std::size_t>(t.y) * 1280 + static_cast<std::size_t>(t.x)]);
    EXPECT_TRUE(testsupport::Near(got, Color::ToByte(p.color.r), Color::ToByte(p.color.g), Color::ToByte(p.color.b)))
        << "sprite at " << p.at.x << ", " << p.at.y;
  }
  // The outermost sprite edges lie more than 70 pixels from the window's border, so (5, 5) is
  // background.
  const Rgba between = Unpack(argb[5 * 1280 + 5]);
  EXPECT_TRUE(testsupport::Near(between, 0, 0, 0)) << "nothing drawn where no sprite is";
}

TEST(DrawListTest, EachBatchNamesItsOwnVerticesInDrawOrder) {
  DrawList list;
  list.Begin();
  const TextureId a = 1, b = 2;
  // The submission order differs from the drawing order on purpose: texture a is submitted with
  // orders 2, 1 and 3 around an item of b, so its batch has to gather vertices that are not
  // adjacent in the list.
  struct In {
    TextureId tex;
    int order;
    float x;
  } in[] = {{a, 2, 20}, {b, 0, 0}, {a, 1, 10}, {a, 3, 30}, {b, 5, 50}};
  for (const In& i : in) {
    list.BeginItem(i.tex, BlendMode::Alpha, 0, i.order);
    const Vector2 q[4] = {{i.x, 0}, {i.x + 1, 0}, {i.x + 1, 1}, {i.x, 1}};
    list.AddQuad(q, 0, 0, 1, 1, {});
    list.EndItem();
  }
  // An item whose second triangle names a vertex of another item: that triangle is dropped.
  list.BeginItem(b, BlendMode::Alpha, 0, 6);
  const std::uint32_t p0 = list.AddVertex({60, 0}, 0, 0, {}), p1 = list.AddVertex({61, 0}, 1, 0, {}),
                      p2 = list.AddVertex({61, 1}, 1, 1, {});
  list.AddTriangle(p0, p1, p2);
  // Index 0 is the first vertex of the first item submitted, not one of this item's three.
  list.AddTriangle(p0, p1, 0);
  list.EndItem();
  list.End();
  // Sorted: b@0, a@1, a@2, a@3, b@5 b@6: three batches.
  ASSERT_EQ(list.batches().size(), 3u);
  const float firstX[3][3] = {{0}, {10, 20, 30}, {50, 60}};
  const std::size_t triangles[3] = {2, 6, 3};
  // A range runs from the lowest to the highest vertex a batch uses. For a those are 0 to 3 and 8
  // to 15, so its 16 vertices include 4 to 7, which belong to b. The last batch has a quad at 16
  // to 19 and a triangle at 20 to 22, seven in all.
  const std::uint32_t range[3][2] = {{4, 4}, {0, 16}, {16, 7}};  // first vertex, count
  std::vector<int> idx;
  for (std::size_t k = 0; k < 3; ++k) {
    // Starting from 99, which no batch expects, an output left unset fails the checks below.
    std::uint32_t first = 99, count = 99;
    ASSERT_TRUE(list.BatchIndices(list.batches()[k], first, count, idx)) << "batch " << k;
    EXPECT_EQ(first, range[k][0]) << "batch " << k;
    EXPECT_EQ(count, range[k][1]) << "batch " << k;
    ASSERT_EQ(idx.size(), triangles[k] * 3) << "batch " << k;
    // Indices are relative to the batch's first vertex, so it is added back. Each quad has two
    // triangles, so every second one starts an item and t / 2 numbers the items.
    for (std::size_t t = 0; t < triangles[k]; t += 2)
      EXPECT_EQ(list.vertices()[first + static_cast<std::size_t>(idx[t * 3])].x, firstX[k][t / 2])
          << "batch " << k << " triangle " << t;
    for (int i : idx) {
      EXPECT_GE(i, 0);
      EXPECT_LT(static_cast<std::uint32_t>(i), count);
    }
  }
}

}  // namespace
