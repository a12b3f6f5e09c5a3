#pragma once
// Throws its turrets to the walls around it ("attack" plays, its event
// "attack" throws) and, at its next use, calls them back ("attack2", whose
// event "return" recalls); it cannot be used again within 20 s of a start.
// Turrets still out when the boss ends are switched off with it.
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimatorEventCatcher;
class DebrisBoss12;

class Boss_Action12 : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  engine::Animator* anim = nullptr;
  const engine::Template* debrisSource = nullptr;  // carries DebrisBoss12
  engine::LayerMask layerWall;
  std::vector<engine::Transform*> posThrows;
  engine::LayerMask layerTarget;
  float damageFire = 0.0f;
  AnimatorEventCatcher* eventCatcher = nullptr;
  std::vector<engine::Ref<DebrisBoss12>> debrises;
  bool attacking = false;
  bool action = false;

  bool CanAction() override { return !action; }
  float Action() override;
  void OnObjectDestroyed() override;
  void Fire();
  void Return();
  void EventCatcher_Event(const std::string& eventName);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEAction();
  engine::Routine IEReturn();
};
