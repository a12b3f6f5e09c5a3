#pragma once
// On death the enemy leaves a poison pool of its own (unscaled) damage.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class Enemy_Poison : public engine::Component {
 public:
  const engine::Template* poisonSource = nullptr;  // carries Burn
  float damage = 300.0f;
  float range = 1.0f;
  float timeLife = 5.0f;

  void OnKnockedDown();

 public:  // hooks
  void OnStart() override;
};
