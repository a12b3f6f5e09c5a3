#pragma once
// The self-destructing exploder: once the hero comes nearer than 3 units it
// plays "attack"; the clip's event "explosive" hurts everything within 3 and
// ends the enemy without a death (no kill quest, no diamond, no death sound).
// A frozen animator holds the blast back; an exploder knocked down first dies
// the ordinary way and never blasts.
#include <string>
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class AnimatorEventCatcher;
class Enemy_Explosive_FindTarget;
class ObjectInit;

class Enemy_Explosive : public Enemy_Skill {
 public:
  const engine::Template* explosiveSource = nullptr;
  engine::Animator* anim = nullptr;
  engine::GameObject* rangeObj = nullptr;  // the range marker
  Enemy_Explosive_FindTarget* findTarget = nullptr;
  ObjectInit* objectInit = nullptr;
  AnimatorEventCatcher* eventCatcher = nullptr;
  bool explosive = false;
  static constexpr float range = 3.0f;
  static constexpr float rangeExplosive = 3.0f;

  void OnObjectInited() override;
  void EventCatcher_Event(const std::string& eventName);
  void Explode();

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<engine::GameObject*> targets_;
};
