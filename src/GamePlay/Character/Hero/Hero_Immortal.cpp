/*
 * Counts overlapping grants, so two entries and one exit leave count at 1 and the hero still
 * immortal.
 */
#include "GamePlay/Character/Hero/Hero_Immortal.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"

void Hero_Immortal::OnCreate() { data = GetComponent<Base_Data>(); }

void Hero_Immortal::Immortal(bool value) {
  if (!data || !data->isLife()) return;
  count += value ? 1 : -1;
}
