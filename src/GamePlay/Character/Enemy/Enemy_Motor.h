#pragma once
// Steering: one unit ahead along the body's facing each frame while the body
// turns toward the target; a frozen enemy neither moves nor turns.
#include <functional>

#include <engine/scene/Component.h>

namespace engine {
class Transform;
}
class CharacterPointerMovement;
class Enemy_Affect;

class Enemy_Motor : public engine::Component {
 public:
  engine::Transform* body = nullptr;  // template: the turning visual
  float speedRotate = 2.0f;
  float speed = 1.0f;  // template
  CharacterPointerMovement* movement = nullptr;
  Enemy_Affect* affect = nullptr;
  std::function<engine::Transform*()> target;
  std::function<void()> callback;
  float speedWithHardLevel = 1.0f;

  float speedCurrent() const;
  void SetTarget(std::function<engine::Transform*()> newTarget, std::function<void()> onArrive);

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Step();
};
