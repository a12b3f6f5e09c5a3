#pragma once
// The freeze state of an enemy. Each Freeze schedules its own end, so freezes
// overlap and the enemy thaws when the last one ends.
#include <vector>

#include <engine/scene/Component.h>

#include "GamePlay/Character/Enemy/IFreeze.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
class Base_Data;
class CharacterPointerMovement;
class FreezeMaterial;

class Enemy_Affect : public engine::Component, public IFreeze {
 public:
  engine::Animator* anim = nullptr;  // template (may be none)
  bool canFreeze = true;
  std::vector<FreezeMaterial*> freezeMaterials;
  engine::Rigidbody2D* rig = nullptr;
  Base_Data* data = nullptr;
  int countFreeze = 0;

  bool IsFreeze() const { return countFreeze > 0; }
  void Freeze(float time) override;
  void EndFreeze();

 public:  // hooks
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Apply();
  CharacterPointerMovement* walker_ = nullptr;
};
