#pragma once
// The floating stick on the interface canvas. A touch anywhere moves the base
// under the finger; dragging moves the knob up to `radius` from the base, and
// a finger further than radius + radiusExtent drags the base after it (in real
// time, so also while the stage is paused). Only the finger that took the
// stick steers it. Lengths are world units of the canvas's camera.
//
// On the desktop the mouse is the finger (id 0), and while no finger holds the
// stick the arrows and WASD steer (a full-length knob in the key direction).
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "GamePlay/Maps/Bounds.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class Joystick : public engine::SceneSingleton<Joystick> {
 public:

  engine::Transform* handler = nullptr;  // the knob, a child of the base
  engine::Transform* arrow = nullptr;
  float radius = 1.8f;
  float radiusExtent = 2.0f;
  engine::Camera* camView = nullptr;
  Bounds bounds;
  engine::Vector3 root;
  engine::Vector2 extents{3.0f, 3.0f};
  int pointerID = -1;

  engine::Vector2 directionReal() const;
  engine::Vector2 direction() const;
  void SetActive(bool value);
  engine::Vector3 GetPosInBound(engine::Vector3 pos) const;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Release();
  void PointArrow();
  void Follow(engine::Vector3 p);
  void JumpTo(engine::Vector3 p);
  engine::Vector3 WorldPoint(engine::Vector2 screenPoint) const;
  engine::Vector2 keys_;
};
