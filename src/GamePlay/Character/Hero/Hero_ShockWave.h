#pragma once
// A talent brought to level 6 or more sets off a shock wave of 500 on
// everything accepted within 20 of the hero. Only the live hero answers: a
// replaced hero stays in the scene, inactive, and must not fire.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"
#include "Scripts/Others/EventListener.h"

class Hero_ShockWave : public Base_FindTarget {
 public:
  const engine::Template* sockWaveSource = nullptr;  // template: the effect

  engine::Vector2 posCheck() const override;
  float range() const override { return 20.0f; }
  Damager damager() { return Damager(500.0f, this); }
  void OnTalentChanged(const std::any& payload);

 public:  // hooks
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener listener_;
  std::vector<engine::GameObject*> targets_;
};
