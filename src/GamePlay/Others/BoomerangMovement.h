#pragma once
// Out to a point 7 units from the root toward the given point, easing out,
// then back to the moving root at twice the speed (a routine).
#include <functional>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class BoomerangMovement : public engine::Component {
 public:
  float speed = 1.0f;

  void SetTarget(engine::Transform* root, engine::Vector3 point, std::function<void()> callback = {});

 private:
  engine::Routine IEMove(engine::Ref<engine::GameObject> root, engine::Vector3 point, std::function<void()> callback);
};
