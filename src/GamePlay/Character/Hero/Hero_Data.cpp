/*
 * Rebuilds the hero's statistics from its record on each initialisation, adds the equipment
 * bonuses and fills health to the new maximum.
 */
#include "GamePlay/Character/Hero/Hero_Data.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"

void Hero_Data::OnObjectInited() {
  Base_Data::OnObjectInited();
  if (!database) {
    engine::Log::Error("Hero_Data on " + gameObject()->name() + " has no hero record");
    return;
  }
  // Replacing the data first keeps the bonuses from piling up over restarts.
  currentData = database->GetData();
  if (!currentData) return;
  const EquipmentData& bonus = EquipmentValues::current;
  // A bonus of 20 turns 50 damage into 60.
  currentData->damage = currentData->damage * (1.0f + bonus.percentageDamage / 100.0f);
  currentData->maxHp = currentData->maxHp * (1.0f + bonus.percentageHp / 100.0f);
  maxHp = currentData->maxHp;
  hpCurrent(maxHp);
}
