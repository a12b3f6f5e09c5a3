#pragma once
// An orthographic camera looking down the z axis at the x-y plane.
//
// orthographicSize is half the height of the view in world units; the width
// follows the logical screen's aspect ratio. The view is centred on the
// object's x-y position (the rotation is not used). Cameras draw in order of
// `depth` (lowest first); the first one clears to its background colour.
//
// Cameras register by `id` while enabled: Camera::Find("main") answers from any
// scene, and the registry itself outlives scene changes (a camera in the
// persistent scene stays found; a new scene's camera of the same id takes over).
//
// Conversions: world <-> screen points (logical pixels, origin bottom-left),
// world <-> viewport (0..1 across the view), and window pixels <-> world at
// any window size through the letterbox (Screen.h). z passes through as the
// distance from the camera's plane, as the game expects.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  explicit Camera(std::string id = "main");
  ~Camera() override;

  // The enabled camera with this id that was enabled last, or null.
  static Camera* Find(std::string_view id);
  static Camera* main() { return Find("main"); }
  // Enabled cameras in draw order (depth, then the order they were enabled).
  static const std::vector<Camera*>& AllCameras();

  const std::string& id() const { return id_; }
  void id(std::string value);

  float orthographicSize = 5.0f;
  Color backgroundColor{0.1f, 0.12f, 0.16f, 1.0f};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  int depth = 0;
  LayerMask cullingMask = LayerMask::All();

  // Screen size in logical pixels (Screen::width/height) and its aspect ratio.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Logical pixels per world unit.
  float pixelsPerUnit() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector2 WindowToWorldPoint(Vector2 windowPixel) const;
  Vector2 WorldToWindowPoint(Vector3 world) const;
  // World to target pixels (origin top-left, y down): what renderers emit.
  Vector2 WorldToTarget(Vector2 world) const {
    const float ppu = pixelsPerUnit();
    return {(world.x - viewCenter_.x) * ppu + halfW_, halfH_ - (world.y - viewCenter_.y) * ppu};
  }

  // The world rectangle the camera sees.
  Rect ViewRect() const;
  bool IsVisible(Vector2 world, float margin = 0.0f) const { return ViewRect().Expanded(margin).Contains(world); }
  bool IsVisible(const Rect& world) const { return ViewRect().Overlaps(world); }

  // Caches the view for a render pass (the renderers call WorldToTarget many times).
  void BeginPass();
  // The view rectangle as of BeginPass (renderers test against it during a pass).
  const Rect& passViewRect() const { return passView_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Register();
  void Unregister();
  std::string id_;
  bool registered_ = false;
  long long enableSerial_ = 0;
  Vector2 viewCenter_;
  float halfW_ = 640.0f, halfH_ = 360.0f;
  Rect passView_;
};

}  // namespace engine
