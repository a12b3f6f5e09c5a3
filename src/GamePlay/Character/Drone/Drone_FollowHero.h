#pragma once
// Keeps the drone beside the object it follows: one unit left of it, one
// above and 2 nearer the camera, easing toward that place by the fraction
// 2 x frame time of the gap in every late step.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class Drone_FollowHero : public engine::Component {
 public:
  static constexpr engine::Vector3 offset{-1.0f, 1.0f, -2.0f};

  // Follows that object from now on (the loader calls it again after a hero change).
  void SetFollow(engine::GameObject* followed) { target = followed; }
  engine::GameObject* followed() const { return target.get(); }

 public:  // hooks
  void OnLateUpdate() override;

 private:
  engine::Ref<engine::GameObject> target;
};
