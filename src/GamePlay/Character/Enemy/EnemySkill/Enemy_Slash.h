#pragma once
// The melee slash: with the hero nearer than 4 units the enemy plays
// "attack" and waits timeAttack, else it looks again after 0.5 s; the clip's
// event "attack" sends a slash wave 8 units along the enemy's head.
#include <string>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimatorEventCatcher;

class Enemy_Slash : public Enemy_Skill {
 public:
  engine::Animator* anim = nullptr;
  const engine::Template* slashSource = nullptr;  // carries Slash
  engine::Transform* head = nullptr;               // the slash goes from the enemy toward it
  AnimatorEventCatcher* eventCatcher = nullptr;
  static constexpr float range = 4.0f;

  void OnObjectInited() override;
  void EventCatcher_Event(const std::string& eventName);
  void Fire();

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEAttack();
};
