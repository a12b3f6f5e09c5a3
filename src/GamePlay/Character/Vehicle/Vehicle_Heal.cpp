/*
 * Finds the current hero on each pass, so a hero change needs no rebinding here, and does nothing
 * while there is none.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Heal.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Characters/VehicleHealData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Vehicle_Heal::Attack() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  if (!hero) return;
  const auto* values = dynamic_cast<const VehicleHealData*>(data.get());
  const auto* stats = hero->GetComponent<Base_Data>();
  if (auto* heal = hero->GetComponent<Hero_Heal>(); heal && values && stats)
    heal->Heal(stats->maxHp * values->percentageHeal / 100.0f);
  PoolingManager::GetObjectPooled("Heal", transform()->position());
}
