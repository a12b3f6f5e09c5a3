#pragma once
// Homes onto a moving transform at constant speed (a routine); arrival is
// tested in the x-y plane only. SetTarget does not stop a move already running.
#include <functional>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class TargetMovement : public engine::Component {
 public:
  float speed = 0.0f;
  engine::Vector3 offset;

  void SetTarget(engine::Transform* target, std::function<void()> callback = {});

 private:
  engine::Routine IEMove(engine::Ref<engine::GameObject> target, std::function<void()> callback);
};
