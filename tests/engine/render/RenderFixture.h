/*
 * Runs each test on a fresh engine with a render system and one orthographic camera, and reads
 * back the colour of single pixels. Capture fills a pixel buffer and its size, which the fixture
 * keeps, and PixelAtTarget only reads that buffer. PixelAtWorld does both, so it renders anew on
 * each call. A test that probes with PixelAtTarget must therefore capture first, and again after
 * it changes the scene or the camera.
 */
#pragma once
// An engine with a headless render system, a camera and helpers to build
// sprites and read the rendered picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace testsupport {

struct Rgba {
  int r, g, b, a;
};

inline Rgba Unpack(std::uint32_t p) {
  // Pixels are packed as ARGB from the high byte down: 0xFFFF8000 gives r 255, g 128, b 0, a 255.
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
          static_cast<int>(p >> 24)};
}

inline bool Near(Rgba c, int r, int g, int b, int tolerance = 8) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

class RenderFixture : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::Reset();
    render_ = &eng().AddSystem<engine::RenderSystem>();
    // 10 world units high: 72 logical pixels per unit at 1280x720.
    camObj_ = engine::GameObject::Create("Camera");
    camObj_->transform().position({0, 0, -10});
    cam_ = camObj_->AddComponent<engine::Camera>("main");
    cam_->orthographicSize = 5.0f;
    cam_->backgroundColor = engine::Color::FromBytes(0, 0, 255);
  }
  void TearDown() override {
    // Removed first, so that messages logged during teardown do not reach a sink set by the test.
    engine::Log::SetSink(nullptr);
    EngineFixture::TearDown();
    engine::Screen::Reset();
  }

  engine::SpriteRenderer* Sprite(const char* name, engine::Vector2 pos, engine::Color color, const char* sprite = "square") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().position(pos);
    auto* r = o->AddComponent<engine::SpriteRenderer>(sprite);
    r->color = color;
    return r;
  }

  // Renders the current view and returns the pixel at a world point.
  Rgba PixelAtWorld(engine::Vector2 world) {
    Capture();
    return PixelAtTarget(cam_->WorldToTarget(world));
  }
  void Capture() {
    cam_->BeginPass();
    ASSERT_TRUE(render_->Capture(pixels_, w_, h_));
  }
  Rgba PixelAtTarget(engine::Vector2 t) const {
    const int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    // Before the first Capture the size is 0 x 0, so each point counts as outside.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {-1, -1, -1, -1};
    return Unpack(pixels_[static_cast<std::size_t>(y * w_ + x)]);
  }

  engine::RenderSystem* render_ = nullptr;
  engine::GameObject* camObj_ = nullptr;
  engine::Camera* cam_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  int w_ = 0, h_ = 0;
};

}  // namespace testsupport
