// What the render system draws: the picture of a small scene, the order of
// overlapping sprites, batching, the grey material value and flips.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"
#include "RenderFixture.h"

using namespace engine;
using testsupport::Near;
using testsupport::Rgba;

namespace {

class RenderTest : public testsupport::RenderFixture {};

TEST_F(RenderTest, ScreenshotOfASmallSceneShowsItsSpritesAtTheirPlaces) {
  Sprite("Red", {-3, 0}, Color::red());
  Sprite("Green", {3, 2}, Color::green(), "circle");
  Frame();
  const std::string path = dataDir_ + "/shot.png";
  ASSERT_TRUE(render_->Screenshot(path));
  ASSERT_GT(std::filesystem::file_size(path), 1000u);

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The decoded file may have another pixel layout; after conversion each pixel is one 32-bit ARGB
  // word, which Unpack expects. The result is a separate surface, so the loaded one can go at
  // once, while this one is freed at the end of the test.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 1280);
  EXPECT_EQ(img->h, 720);
  auto at = [&](Vector2 world) {
    const Vector2 t = cam_->WorldToTarget(world);
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by
    // pitch / 4 words and not by the width.
    const auto* row = static_cast<const std::uint32_t*>(img->pixels) + static_cast<int>(t.y) * (img->pitch / 4);
    return testsupport::Unpack(row[static_cast<int>(t.x)]);
  };
  struct Case {
    Vector2 world;
    int r, g, b;
  } cases[] = {
      {{-3, 0}, 255, 0, 0},       // centre of the red square
      {{-3.4f, 0.4f}, 255, 0, 0}, // inside its corner (the square is 1 unit wide)
      {{3, 2}, 0, 255, 0},        // centre of the green circle
      {{3.45f, 2.45f}, 0, 0, 255},// outside the circle, inside its box: background
      {{0, -4}, 0, 0, 255},       // plain background
  };
  for (const Case& c : cases) {
    const Rgba px = at(c.world);
    EXPECT_TRUE(Near(px, c.r, c.g, c.b)) << "at (" << c.world.x << ", " << c.world.y << "): " << px.r << "," << px.g << "," << px.b;
  }
  SDL_FreeSurface(img);
}

// Two squares on the same spot: which one is on top.
TEST_F(RenderTest, OverlapsDrawInLayerThenOrderThenSubmissionOrder) {
  // Names a second layer for the cases that use layer 1. The names outlive this test's objects,
  // hence the Reset at the end.
  SortingLayers::SetNames({"Default", "Front"});
  struct Case {
    const char* what;
    int layerA, orderA, layerB, orderB;
    bool aEnabledFirst;
    char top;
  } cases[] = {
      {"same layer and order: the later submission", 0, 0, 0, 0, true, 'B'},
      {"same layer and order, B enabled first", 0, 0, 0, 0, false, 'A'},
      {"higher order wins", 0, 5, 0, 1, true, 'A'},
      {"negative orders", 0, -1, 0, -2, true, 'A'},
      {"higher layer wins over order", 1, -100, 0, 100, true, 'A'},
      {"layer beats submission", 0, 0, 1, 0, false, 'B'},
  };
  for (const Case& c : cases) {
    // A is made first and so submitted first. Red against green lets the one pixel at the shared
    // centre tell which square is on top.
    SpriteRenderer* a = Sprite("A", {0, 0}, Color::red());
    SpriteRenderer* b = Sprite("B", {0, 0}, Color::green());
    a->sortingLayer = c.layerA, a->sortingOrder = c.orderA;
    b->sortingLayer = c.layerB, b->sortingOrder = c.orderB;
    if (!c.aEnabledFirst) {  // re-enabling moves A to the end of the submission order
      a->gameObject()->SetActive(false);
      a->gameObject()->SetActive(true);
    }
    const Rgba px = PixelAtWorld({0, 0});
    const bool aOnTop = Near(px, 255, 0, 0), bOnTop = Near(px, 0, 255, 0);
    EXPECT_TRUE(c.top == 'A' ? aOnTop : bOnTop) << c.what << ": " << px.r << "," << px.g << "," << px.b;
    // Both squares must be gone before the next case, whose own pair is drawn on the same spot.
    GameObject::Destroy(a->gameObject());
    GameObject::Destroy(b->gameObject());
    Frame();
  }
  SortingLayers::Reset();
}

TEST(DrawListTest, ItemsSortByLayerThenOrderKeepingSubmissionOrderForTies) {
  DrawList list;
  list.Begin();
  const Vector2 quad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct In {
    int layer, order, tag;
  } in[] = {{1, 0, 0}, {0, 3, 1}, {0, -3, 2}, {0, 3, 3}, {2, -32768, 4}, {0, -3, 5}, {1, 0, 6}, {0, 300, 7}};
  // Only the addresses matter: each item carries a pointer to its own element, which identifies it
  // after sorting.
  static int tags[8];
  for (const In& i : in) {
    list.BeginItem(1, BlendMode::Alpha, i.layer, i.order, &tags[i.tag]);
    list.AddQuad(quad, 0, 0, 1, 1, {});
    list.EndItem();
  }
  list.End();
  // Layer 0 comes first with orders -3, -3, 3, 3, 300 (tags 2, 5, 1, 3, 7), then layer 1 (0, 6),
  // then layer 2 (4). Tag 4 has the lowest 16-bit order and still comes last, since order never
  // outweighs layer; tag 7 has an order that does not fit in eight bits.
  const int expected[] = {2, 5, 1, 3, 7, 0, 6, 4};
  ASSERT_EQ(list.items().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(list.items()[i].tag, &tags[expected[i]]) << "position " << i;
  // One texture, one blend: a single batch covering every index, in the sorted order.
  ASSERT_EQ(list.batches().size(), 1u);
  // Eight quads of two triangles each, 8 * 6 indices.
  EXPECT_EQ(list.batches()[0].indexCount, 48u);
  EXPECT_EQ(list.indices()[0], 8) << "the first quad drawn is the third submitted (vertices 8..11)";
}

TEST_F(RenderTest, ManySpritesOfTheAtlasAreOneDrawCall) {
  for (int i = 0; i < 500; ++i) {
    // The grid runs from -5 to 4.5 across and from -4 to 3.2 up, inside the camera's view, so no
    // sprite is culled and the count stays at 500. Shapes and orders are mixed to show that
    // neither splits the batch.
    SpriteRenderer* r = Sprite("S", {static_cast<float>(i % 20) * 0.5f - 5.0f, static_cast<float>(i / 20) * 0.3f - 4.0f},
                               Color::white(), i % 2 ? "circle" : "star");
    r->sortingOrder = i % 7;
  }
  Frame();
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(render_->stats().items, 500);
  EXPECT_EQ(device.drawCalls, 1);
  EXPECT_EQ(device.trianglesDrawn, 1000);
}

TEST_F(RenderTest, BlendChangesSplitBatchesOnlyWhereTheSortedRunChanges) {
  // A call is needed for each run of equal blends after sorting, not for each change in submission
  // order. The last case is submitted as alpha, additive, alpha, additive, but orders 0 and 5 sort
  // it into two runs.
  struct Case {
    const char* what;
    std::vector<std::pair<int, BlendMode>> sprites;  // order, blend
    int expectedCalls;
  } cases[] = {
      {"all alpha", {{0, BlendMode::Alpha}, {1, BlendMode::Alpha}, {2, BlendMode::Alpha}}, 1},
      {"additive on top", {{0, BlendMode::Alpha}, {1, BlendMode::Alpha}, {2, BlendMode::Additive}}, 2},
      {"interleaved by order", {{0, BlendMode::Alpha}, {1, BlendMode::Additive}, {2, BlendMode::Alpha}}, 3},
      {"same blends grouped by order", {{0, BlendMode::Alpha}, {5, BlendMode::Additive}, {0, BlendMode::Alpha}, {5, BlendMode::Additive}}, 2},
  };
  for (const Case& c : cases) {
    std::vector<GameObject*> made;
    for (auto [order, blend] : c.sprites) {
      SpriteRenderer* r = Sprite("S", {0, 0}, Color::white());
      r->sortingOrder = order;
      r->blendMode = blend;
      made.push_back(r->gameObject());
    }
    NullRenderDevice device(1280, 720);
    render_->DrawTo(device);
    EXPECT_EQ(device.drawCalls, c.expectedCalls) << c.what;
    for (GameObject* o : made) GameObject::Destroy(o);
    Frame();
  }
}

TEST_F(RenderTest, OffscreenSpritesAreCulledAndCamerasSkipLayersOutsideTheirMask) {
  Sprite("Visible", {0, 0}, Color::white());
  Sprite("Far away", {100, 0}, Color::white());
  SpriteRenderer* hidden = Sprite("Other layer", {1, 0}, Color::white());
  hidden->gameObject()->layer(5);
  // Inverting the one-layer mask keeps the other layers visible. This sprite stands at x 1, well
  // inside the view, so only the mask can hide it; the view ends near x 8.9, which rules out the
  // one at 100.
  cam_->cullingMask = LayerMask(~LayerMask::Of(5).value);
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(render_->stats().items, 1);
}

TEST_F(RenderTest, EffectAmountFadesToGreyAndTheColourMaterialValueTints) {
  // Grey takes red at a weight of about 0.299, so 255 becomes 76. Half way, red is (255 + 76) / 2,
  // about 166, and the other channels are 76 / 2 = 38. A material red of 0.5 halves 255 to about
  // 128.
  struct Case {
    float effect;
    Color materialColor;
    int r, g, b;
  } cases[] = {
      {0.0f, Color::white(), 255, 0, 0},
      {1.0f, Color::white(), 76, 76, 76},     // the grey of pure red
      {0.5f, Color::white(), 166, 38, 38},    // half way
      {0.0f, Color(0.5f, 1, 1, 1), 128, 0, 0},
  };
  for (const Case& c : cases) {
    SpriteRenderer* r = Sprite("S", {0, 0}, Color::red());
    r->material.SetFloat(MaterialValues::kEffectAmount, c.effect);
    r->material.SetColor(MaterialValues::kColor, c.materialColor);
    const Rgba px = PixelAtWorld({0, 0});
    EXPECT_TRUE(Near(px, c.r, c.g, c.b, 10)) << "effect " << c.effect << ": " << px.r << "," << px.g << "," << px.b;
    GameObject::Destroy(r->gameObject());
    Frame();
  }
}

TEST_F(RenderTest, FlipsMirrorTheSpriteAboutItsPivot) {
  // Left half red, right half blue; top half of the right side green.
  std::vector<Shape> shapes(3);
  // Shape coordinates run downwards from the top left corner, so the centre at y 16 is the upper
  // square and the one at y 48 the lower.
  shapes[0].type = shapes[1].type = shapes[2].type = Shape::Type::Rectangle;
  shapes[0].center = {16, 32}, shapes[0].halfSize = {16, 32}, shapes[0].fill.color = Color::red();
  shapes[1].center = {48, 48}, shapes[1].halfSize = {16, 16}, shapes[1].fill.color = Color::blue();
  shapes[2].center = {48, 16}, shapes[2].halfSize = {16, 16}, shapes[2].fill.color = Color::green();
  // At 32 pixels per unit the 64-pixel sprite is two units wide, which puts probes half a unit
  // from the centre in the middle of a half.
  ASSERT_TRUE(SpriteLibrary::Instance().AddShapes("test_halves", 64, 64, shapes, 32.0f));
  // Flipped in x, the right-hand probes see red, so green and blue read 0. The left probe then
  // lies on the border of green and blue, where red is 0 on either side. Flipped in y, green and
  // blue trade places and the left half stays red.
  struct Case {
    bool flipX, flipY;
    int leftR, rightTopG, rightBottomB;  // expected at three probes
  } cases[] = {{false, false, 255, 255, 255}, {true, false, 0, 0, 0}, {false, true, 255, 0, 0}};
  cam_->backgroundColor = Color::black();
  for (const Case& c : cases) {
    SpriteRenderer* r = Sprite("S", {0, 0}, Color::white(), "test_halves");
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    // One picture serves the three probes that follow.
    Capture();
    const Rgba left = PixelAtTarget(cam_->WorldToTarget({-0.5f, 0.0f}));
    const Rgba rightTop = PixelAtTarget(cam_->WorldToTarget({0.5f, 0.5f}));
    const Rgba rightBottom = PixelAtTarget(cam_->WorldToTarget({0.5f, -0.5f}));
    EXPECT_NEAR(left.r, c.leftR, 10) << "flipX " << c.flipX << " flipY " << c.flipY;
    EXPECT_NEAR(rightTop.g, c.rightTopG, 10) << "flipX " << c.flipX << " flipY " << c.flipY;
    EXPECT_NEAR(rightBottom.b, c.rightBottomB, 10) << "flipX " << c.flipX << " flipY " << c.flipY;
    GameObject::Destroy(r->gameObject());
    Frame();
  }
}

}  // namespace
