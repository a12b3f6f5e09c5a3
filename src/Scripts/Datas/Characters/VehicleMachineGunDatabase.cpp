/*
 * Scales the machine gun's damage to a level and shows the scaled figure in its description.
 */
#include "Scripts/Datas/Characters/VehicleMachineGunDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<VehicleData> VehicleMachineGunDatabase::GetData(std::int32_t level) const {
  auto values = VehicleDatabase::GetData(level);
  auto* s = static_cast<VehicleMachineGunData*>(values.get());
  // At level 1 the factor is 1, at level 11 it is 2; range and timeAttack stay as authored.
  s->damage = s->damage * LevelFactor(level, 0.1f);
  return values;
}

std::string VehicleMachineGunDatabase::GetDescribe(std::int32_t level) const {
  const auto values = GetData(level);
  const auto* s = static_cast<const VehicleMachineGunData*>(values.get());
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(s->damage, TextColor::damageColor)});
}
