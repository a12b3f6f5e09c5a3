#pragma once
// Walks a 2D physics body toward a point at `speed`, in the late step; at
// distanceStop or closer it raises the callback and stops (a destination set
// from inside the callback is dropped by that stop).
#include <functional>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

namespace engine {
class Rigidbody2D;
}

class CharacterPointerMovement : public engine::Component {
 public:
  float speed = 1.0f;
  float distanceStop = 0.1f;  // template
  engine::Rigidbody2D* rig = nullptr;
  std::function<void()> callback;
  engine::Vector3 point;
  bool isMoving = false;

  bool moving() const { return isMoving; }
  void SetDestination(engine::Vector3 pos, std::function<void()> onArrive);
  void Stop() { isMoving = false; }

 public:  // hooks
  void OnCreate() override;
  void OnLateUpdate() override;
};
