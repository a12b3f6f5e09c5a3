/*
 * Heals a living hero by passing the raised health to Base_Data, then switches on the effect
 * object if there is one.
 */
#include "GamePlay/Character/Hero/Hero_Heal.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"

void Hero_Heal::OnCreate() { data = GetComponent<Base_Data>(); }

void Hero_Heal::Heal(float value) {
  if (!data || !data->isLife()) return;
  data->hpCurrent(data->hp + value);
  if (engine::GameObject* e = healObj.get()) e->SetActive(true);
}
