#pragma once
// The run animation: "run" while the object moved since the last late step.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

namespace engine {
class Animator;
}

class HeroAnimate : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  engine::Vector3 pos;

 public:  // hooks
  void OnCreate() override;
  void OnLateUpdate() override;
};
