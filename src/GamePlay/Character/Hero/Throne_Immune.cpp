/*
 * Switches two sets of objects by the immunity state, one on, the other off.
 */
#include "GamePlay/Character/Hero/Throne_Immune.h"

#include <engine/scene/GameObject.h>

void Throne_Immune::SetState() {
  const bool immune = IsImmunity();
  for (auto& o : normalObjs)
    if (o) o->SetActive(!immune);
  for (auto& o : invisibleObj)
    if (o) o->SetActive(immune);
}
