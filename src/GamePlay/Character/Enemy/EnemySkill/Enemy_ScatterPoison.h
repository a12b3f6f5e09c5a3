#pragma once
// The poison trail: a pool wherever the enemy has moved more than 0.5 units
// from its last one. The last drop is kept across spawns, so a reused enemy
// leaves a pool at its spawn point on its first frame.
#include <engine/math/Vector2.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

class Enemy_ScatterPoison : public Enemy_Skill {
 public:
  const engine::Template* poisonSource = nullptr;  // carries Burn
  float timeLife = 3.0f;
  float range = 0.5f;
  engine::Vector2 pos;

 public:  // hooks
  void OnUpdate() override;
};
