#pragma once
// Autobot: a blast on everything within 20 and a magnet that pulls every
// diamond on the map to the hero, at once, after 2 s and then each second
// while the skill's time runs. IsSkilling holds for the first 2 s only. Each
// press starts another magnet run beside those already going.
#include <engine/scene/Object.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Template;
}
class Autobot_Skill_FindTarget;

class Autobot_Skill : public Hero_Skill {
 public:
  engine::Ref<engine::GameObject> magnetObj;          // template
  const engine::Template* explosiveSource = nullptr;  // template
  Autobot_Skill_FindTarget* findTarget = nullptr;

  float timeSkill() const;
  void Action() override;
  void TakeDamage();
  void Absorb();
  void OnObjectDestroyed() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEAbsorb();
};
