#include "GamePlay/Character/Hero/Weapon/EnergyDrink/EnergyDrink_Attack.h"

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/EnergyDrinkDatabase.h"

void EnergyDrink_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const EnergyDrinkDatabase*>(ResourcesData::GetTalentDatabase(TalentID::energyDrink));
}

void EnergyDrink_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  activate = false;
}

void EnergyDrink_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::energyDrink || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::energyDrink);
  if (!HasLevel(database->timeReloads, level) || !HasLevel(database->percentageHeals, level)) return;
  activate = true;
  timeLoad = AtLevel(database->timeReloads, level);
  ratioHeal = AtLevel(database->percentageHeals, level) / 100.0f;
  // The reload is left alone: the first pick heals at once (the loop was
  // waiting for `active`), a later level counts from the last heal.
}

void EnergyDrink_Attack::Attack() {
  if (!data) return;
  data->hpCurrent(data->hp + data->maxHp * ratioHeal);
}
