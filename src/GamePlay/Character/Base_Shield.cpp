/*
 * Counts overlapping periods in count, and the visible shield goes off when the last of them ends.
 */
#include "GamePlay/Character/Base_Shield.h"

#include <engine/scene/GameObject.h>

void Base_Shield::Shield(float time) {
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(Period(time));
}

engine::Routine Base_Shield::Period(float time) {
  ++count;
  ShowShield(true);
  co_await engine::Wait::Seconds(time);
  --count;
  ShowShield(count > 0);
}

void Base_Shield::OnObjectDestroyed() {
  // Stopped periods never reach their --count, so the count has to be zeroed here.
  StopAllRoutines();
  count = 0;
  ShowShield(false);
}

void Base_Shield::ShowShield(bool value) {
  if (engine::GameObject* o = shieldObj.get()) o->SetActive(value);
}
