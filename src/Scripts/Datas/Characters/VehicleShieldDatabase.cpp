/*
 * Lengthens the shield with the vehicle's level and describes it, showing the time between actions
 * and the scaled shield time.
 */
#include "Scripts/Datas/Characters/VehicleShieldDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

namespace {
// Two decimals kept, the rest dropped.
float Cut(float value) { return GameExtension::Round(value, 2); }
}  // namespace

std::unique_ptr<VehicleData> VehicleShieldDatabase::GetData(std::int32_t level) const {
  auto values = VehicleDatabase::GetData(level);
  // The base must return a VehicleShieldData, as the cast is unchecked.
  auto* s = static_cast<VehicleShieldData*>(values.get());
  // At level 26 the factor is 1 + 0.04 x 25 = 2, so 3 seconds become 6; timeAttack does not change
  // with the level.
  s->timeShield = s->timeShield * LevelFactor(level, 0.04f);
  return values;
}

std::string VehicleShieldDatabase::GetDescribe(std::int32_t level) const {
  const auto values = GetData(level);
  const auto* s = static_cast<const VehicleShieldData*>(values.get());
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(Cut(s->timeAttack), TextColor::timeColor),
                                     GameExtension::ToColor(Cut(s->timeShield), TextColor::timeColor)});
}
