/*
 * Copies one level's reload and damage ratio out of the talent's record, then at each attack shows
 * the effect object and hands its damage part a fresh hit.
 */
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex.h"
#include "Scripts/Datas/Talents/SlashVortexDatabase.h"

void SlashVortex_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<SlashVortexDatabase>();
}

bool SlashVortex_Attack::TakeLevel(int level) {
  // Both arrays are checked before either value is written, so a failed level leaves the old pair
  // whole.
  if (!database || !HasLevel(database->timeLoads, level) || !HasLevel(database->ratioDamages, level)) return false;
  timeLoad = AtLevel(database->timeLoads, level);
  damageRatio = AtLevel(database->ratioDamages, level);
  return true;
}

void SlashVortex_Attack::Attack() {
  if (slashObj) slashObj->SetActive(true);
  if (slashVortex) slashVortex->damager = damager();
}
