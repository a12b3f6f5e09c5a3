/*
 * Gives each speed-up its own timer over a shared count, so the effect lasts until the last one
 * ends or destruction clears them all.
 */
#include "GamePlay/Character/Hero/Hero_Speedup.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"

void Hero_Speedup::OnCreate() { data = GetComponent<Base_Data>(); }

void Hero_Speedup::Speedup(float time) {
  if (!data || !data->isLife()) return;
  StartRoutine(Timer(time));
}

engine::Routine Hero_Speedup::Timer(float time) {
  ++count;
  co_await engine::Wait::Seconds(time);
  --count;
}

void Hero_Speedup::OnObjectDestroyed() {
  StopAllRoutines();
  count = 0;
}
