#pragma once
// Plays "heal" while alive; the clip's event "heal" restores damageHeal
// (capped at full health) and shows the heal effect.
#include <string>

#include <engine/scene/Component.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class AnimatorEventCatcher;
class Base_Data;

class Boss_Heal : public engine::Component, public IBossAction {
 public:
  engine::GameObject* healObj = nullptr;
  engine::Animator* anim = nullptr;
  float damageHeal = 400000.0f;
  Base_Data* data = nullptr;
  AnimatorEventCatcher* eventCatcher = nullptr;

  bool CanAction() override { return true; }
  float Action() override;
  void Heal();
  void EventCatcher_Event(const std::string& eventName);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
};
