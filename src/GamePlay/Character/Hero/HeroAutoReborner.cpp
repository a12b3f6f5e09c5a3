/*
 * Runs a routine that waits, then reactivates the companion, initialises it and snaps it to its
 * slot beside the hero.
 */
#include "GamePlay/Character/Hero/HeroAutoReborner.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/ObjectInit.h"

void HeroAutoReborner::Action(engine::GameObject& target) { StartRoutine(IEAction(&target)); }

engine::Routine HeroAutoReborner::IEAction(engine::Ref<engine::GameObject> target) {
  co_await engine::Wait::Seconds(timeReborn);
  // The companion may be destroyed during the wait, so the reference is resolved only now. The
  // reborner switches itself off either way.
  if (engine::GameObject* t = target.get()) {
    t->SetActive(true);
    if (auto* init = t->GetComponent<ObjectInit>()) init->InitObject();
    if (auto* follow = t->GetComponent<Hero_Auto>()) follow->SetImediatePosition();
  }
  gameObject()->SetActive(false);
}
