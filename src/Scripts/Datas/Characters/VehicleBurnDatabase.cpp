/*
 * Scales the burning vehicle's damage to a level and describes it; GetDescribe goes through
 * GetData, so text and values agree.
 */
#include "Scripts/Datas/Characters/VehicleBurnDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

namespace {
// Two decimals kept, the rest dropped.
float Cut(float value) { return GameExtension::Round(value, 2); }
}  // namespace

std::unique_ptr<VehicleData> VehicleBurnDatabase::GetData(std::int32_t level) const {
  auto values = VehicleDatabase::GetData(level);
  // The cast is unchecked: the base must return a VehicleBurnData.
  auto* s = static_cast<VehicleBurnData*>(values.get());
  // At level 11 the factor is 1 + 0.1 x 10 = 2, so damage 10 becomes 20; timeBurn does not grow.
  s->damageBurn = s->damageBurn * LevelFactor(level, 0.1f);
  return values;
}

std::string VehicleBurnDatabase::GetDescribe(std::int32_t level) const {
  const auto values = GetData(level);
  const auto* s = static_cast<const VehicleBurnData*>(values.get());
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(Cut(s->timeBurn), TextColor::timeColor),
                                     GameExtension::ToColor(s->damageBurn, TextColor::damageColor)});
}
