#pragma once
// A runner of the formation spawners: straight along one direction for 100
// units, then it ends itself.
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>

namespace engine {
class Transform;
}
class PointerMovement;

class Enemy_Motor_Direction : public engine::Component {
 public:
  engine::Transform* body = nullptr;  // template
  PointerMovement* pointerMovement = nullptr;

  void SetDirection(engine::Vector2 direction);

 public:  // hooks
  void OnCreate() override;
};
