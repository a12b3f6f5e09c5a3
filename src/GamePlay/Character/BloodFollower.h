#pragma once
// A health bar that floats free of its actor: on enable it leaves its parent
// (the actor) and follows it with an easing, drawing a connector to it; once
// the actor is inactive it goes back under it, so that it goes out with the
// actor and detaches again at the next enable.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class BloodFollower : public engine::Component {
 public:
  engine::Ref<engine::GameObject> connectObj;  // template: the connector
  engine::Ref<engine::GameObject> target;
  engine::Vector3 offset;

 public:  // hooks
  void OnEnable() override;
  void OnLateUpdate() override;
};
