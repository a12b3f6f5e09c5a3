#pragma once
// The walk animation: "moving" follows the walker.
#include <engine/scene/Component.h>

namespace engine {
class Animator;
}
class CharacterPointerMovement;

class EnemyAnimate : public engine::Component {
 public:
  CharacterPointerMovement* movement = nullptr;
  engine::Animator* anim = nullptr;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
};
