#pragma once
// The hero's drive: forward along its body's facing at full speed while the
// body turns toward the stick; never sideways or backwards. At the stage
// start the hero first drives to the world origin until the player touches
// the screen (or presses a steering key).
#include <string>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

#include "GamePlay/Maps/Bounds.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine
class Hero_Speedup;
class Hero_Slowdown;

class Hero_Motor : public engine::Component {
 public:
  engine::Transform* tankObj = nullptr;       // template: the body
  engine::Transform* directionObj = nullptr;  // template: the facing indicator
  float speed = 5.0f;
  float speedRotate = 1.0f;
  Hero_Speedup* speedup = nullptr;
  Hero_Slowdown* slowdown = nullptr;
  engine::Vector2 extents{1.0f, 1.0f};
  engine::Vector2 directionCurrent;
  Bounds bounds;
  engine::Rigidbody2D* rig = nullptr;
  std::vector<std::string> voices;
  bool moveToCenter = true;
  float tAutoMove = 0.0f;
  engine::Vector2 directionAuto;

  virtual float Speed() const;
  engine::Vector2 direction() const;
  bool isMoving() const { return directionCurrent.sqrMagnitude() >= 1e-10f; }
  engine::Vector2 activateDirection() const;

  void MoveDirection(engine::Vector2 dir);
  void AutoMove();
  void CaculateDirection();
  engine::Vector3 GetPosInBound(engine::Vector3 position) const;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vector3 lastTarget_;  // the move the body has not made yet
};
