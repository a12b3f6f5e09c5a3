/*
 * Runs each immunity period as its own routine over one shared count, so overlapping periods can
 * end in any order without dropping the layer or the shield early.
 */
#include "GamePlay/Character/Hero/Hero_Immune.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Base_Data.h"

int Hero_Immune::layerImmunityEnemy() { return engine::Layers::NameToLayer("ImmunityEnemy"); }

void Hero_Immune::OnCreate() {
  layer = gameObject()->layer();
  data = GetComponent<Base_Data>();
}

void Hero_Immune::Immunity(float time) {
  if (!data || !data->isLife()) return;
  StartRoutine(Timer(time));
}

engine::Routine Hero_Immune::Timer(float time) {
  ++count;
  gameObject()->layer(layerImmunityEnemy());
  SetState();
  co_await engine::Wait::Seconds(time);
  --count;
  // With periods of 2 and 5 seconds started together, the first end leaves count at 1 and the
  // layer stays.
  if (count <= 0) gameObject()->layer(layer);
  SetState();
}

void Hero_Immune::SetState() {
  if (engine::GameObject* s = shieldObj.get()) s->SetActive(count > 0);
}

void Hero_Immune::OnObjectDestroyed() {
  // A stopped timer no longer reaches its decrement, so the count has to be cleared by hand.
  StopAllRoutines();
  count = 0;
  SetState();
  gameObject()->layer(layer);
}
