// Camera conversions between world, screen points, viewport and window pixels,
// at several window sizes (the logical picture is letterboxed into the window).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::Reset();
    GameObject* o = GameObject::Create("Camera");
    o->transform().position({2, 1, -10});
    cam_ = o->AddComponent<Camera>("main");
    cam_->orthographicSize = 4.0f;  // 8 units high; 720 / 8 = 90 points per unit
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Screen::Reset();
  }
  Camera* cam_ = nullptr;
};

void ExpectNear(Vector2 a, Vector2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.01f) << what;
  EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

TEST_F(CameraTest, WorldScreenAndViewportAgreeWithTheOrthographicSize) {
  struct Case {
    Vector3 world;
    Vector2 screen;
  } cases[] = {
      {{2, 1, 0}, {640, 360}},       // the camera's position is the centre
      {{3, 1, 0}, {730, 360}},       // one unit right: 90 points
      {{2, 5, 0}, {640, 720}},       // top edge: orthographicSize above
      {{2 - 640.0f / 90, -3, 0}, {0, 0}},  // bottom-left corner
  };
  for (const Case& c : cases) {
    const Vector3 s = cam_->WorldToScreenPoint(c.world);
    ExpectNear(s, c.screen, "world to screen");
    ExpectNear(cam_->ScreenToWorldPoint(Vector3(c.screen)), c.world, "screen to world");
    const Vector3 v = cam_->WorldToViewportPoint(c.world);
    ExpectNear(v, {c.screen.x / 1280, c.screen.y / 720}, "world to viewport");
    ExpectNear(cam_->ViewportToWorldPoint(v), c.world, "viewport to world");
  }
  // z is the distance from the camera's plane.
  EXPECT_FLOAT_EQ(cam_->WorldToScreenPoint({0, 0, 0}).z, 10.0f);
  EXPECT_FLOAT_EQ(cam_->ScreenToWorldPoint({0, 0, 10}).z, 0.0f);
}

TEST_F(CameraTest, WindowPixelsMapThroughTheLetterboxAtAnyWindowSize) {
  struct Case {
    int w, h;
    Vector2 windowPixel;
    Vector2 world;
  } cases[] = {
      {1280, 720, {640, 360}, {2, 1}},
      {1280, 720, {0, 720}, {2 - 640.0f / 90, -3}},   // bottom-left of the window
      {1920, 1080, {960, 540}, {2, 1}},
      {1920, 1080, {1050, 540}, {2 + 60.0f / 90, 1}},  // 1.5x scale: 90 window pixels are 60 points
      {1000, 1000, {500, 500}, {2, 1}},               // square window: bars above and below
      {1000, 1000, {0, 781.25f}, {2 - 640.0f / 90, -3}},  // picture 1000x562.5 from y 218.75 to 781.25
      {2560, 720, {1280, 360}, {2, 1}},               // wide window: bars left and right, picture from x 640
      {2560, 720, {640, 720}, {2 - 640.0f / 90, -3}},
      {2560, 720, {1920, 0}, {2 + 640.0f / 90, 5}},
      {640, 800, {320, 400}, {2, 1}},
  };
  for (const Case& c : cases) {
    Screen::SetWindowSize(c.w, c.h);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    ExpectNear(cam_->WindowToWorldPoint(c.windowPixel), c.world, what + " window to world");
    ExpectNear(cam_->WorldToWindowPoint(Vector3(c.world)), c.windowPixel, what + " world to window");
    // The logical screen does not change with the window.
    EXPECT_EQ(cam_->pixelWidth(), 1280);
    EXPECT_EQ(cam_->pixelHeight(), 720);
  }
}

TEST_F(CameraTest, ViewRectFollowsPositionSizeAndAspect) {
  struct Case {
    Vector2 pos;
    float size;
    Vector2 inside, outside;
  } cases[] = {
      {{0, 0}, 5, {8.8f, 4.9f}, {9.0f, 0}},
      {{10, -3}, 5, {10, 1.9f}, {10, 2.1f}},
      {{0, 0}, 1, {1.7f, 0.9f}, {1.8f, 0}},
  };
  for (const Case& c : cases) {
    cam_->transform()->position({c.pos.x, c.pos.y, -10});
    cam_->orthographicSize = c.size;
    const Rect r = cam_->ViewRect();
    EXPECT_NEAR(r.height, 2 * c.size, 1e-4f);
    EXPECT_NEAR(r.width, 2 * c.size * 1280.0f / 720.0f, 1e-4f);
    EXPECT_TRUE(cam_->IsVisible(c.inside));
    EXPECT_FALSE(cam_->IsVisible(c.outside));
    EXPECT_TRUE(cam_->IsVisible(c.outside, 0.5f)) << "a margin widens the test";
  }
}

TEST_F(CameraTest, RegistryFindsByIdAcrossScenesAndForgetsDisabledCameras) {
  EXPECT_EQ(Camera::Find("main"), cam_);
  EXPECT_EQ(Camera::main(), cam_);
  EXPECT_EQ(Camera::Find("ui"), nullptr);

  GameObject* uiObj = GameObject::Create("UI Camera");
  auto* ui = uiObj->AddComponent<Camera>("ui");
  GameObject::DontDestroyOnLoad(uiObj);
  EXPECT_EQ(Camera::Find("ui"), ui);

  // A second "main" takes over while enabled; the first answers again when it goes.
  GameObject* other = GameObject::Create("Other");
  auto* second = other->AddComponent<Camera>("main");
  EXPECT_EQ(Camera::main(), second);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), cam_);

  // A scene change ends the scene's cameras; the persistent one stays found.
  Engine::RegisterScene("CameraTest.Next", [](Scene&) {});
  ASSERT_TRUE(eng().LoadSceneNow("CameraTest.Next"));
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::Find("ui"), ui);
}

}  // namespace
