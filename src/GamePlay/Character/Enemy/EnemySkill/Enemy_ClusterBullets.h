#pragma once
// Every timeAttack (once thawed), one shot from the muzzle straight at the hero.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

namespace engine {
class Transform;
}

class Enemy_ClusterBullets : public Enemy_Skill {
 public:
  const engine::Template* bulletSource = nullptr;  // carries Bullet
  engine::Transform* posAttack = nullptr;          // the muzzle (the enemy itself when none)

  void OnObjectInited() override;
  void Fire();

 private:
  engine::Routine IEAttack();
};
