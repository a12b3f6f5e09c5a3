/*
 * Scales the healing vehicle's percentage to a level and describes it, with the text taking its
 * numbers from the same scaled copy.
 */
#include "Scripts/Datas/Characters/VehicleHealDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

namespace {
// Two decimals kept, the rest dropped.
float Cut(float value) { return GameExtension::Round(value, 2); }
}  // namespace

std::unique_ptr<VehicleData> VehicleHealDatabase::GetData(std::int32_t level) const {
  auto values = VehicleDatabase::GetData(level);
  // Relies on the base returning a VehicleHealData; nothing checks it.
  auto* s = static_cast<VehicleHealData*>(values.get());
  // At level 6 the factor is 1 + 0.1 x 5 = 1.5, so 4 percent becomes 6; timeAttack is the same at
  // every level.
  s->percentageHeal = s->percentageHeal * LevelFactor(level, 0.1f);
  return values;
}

std::string VehicleHealDatabase::GetDescribe(std::int32_t level) const {
  const auto values = GetData(level);
  const auto* s = static_cast<const VehicleHealData*>(values.get());
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(s->percentageHeal, TextColor::hpColor),
                                     GameExtension::ToColor(Cut(s->timeAttack), TextColor::timeColor)});
}
