/*
 * Looks up the current hero on each pass and shields it for the record's timeShield. The vehicle's
 * glow is switched on whenever a hero exists, even if the shield or record is absent.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Shield.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Characters/VehicleShieldData.h"

void Vehicle_Shield::Attack() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  if (!hero) return;
  const auto* values = dynamic_cast<const VehicleShieldData*>(data.get());
  if (auto* shield = hero->GetComponent<Base_Shield>(); shield && values) shield->Shield(values->timeShield);
  if (engine::GameObject* o = shieldObj.get()) o->SetActive(true);
}
