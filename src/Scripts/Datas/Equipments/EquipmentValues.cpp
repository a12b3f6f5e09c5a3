/*
 * Rebuilds the shared equipment total by walking each database's pieces and adding the bonuses of
 * those equipped.
 */
#include "Scripts/Datas/Equipments/EquipmentValues.h"

#include <engine/core/StaticState.h>

#include "Scripts/Datas/ResourcesData.h"

void EquipmentValues::CaculateData() {
  // Summing starts from an empty total, so a second call replaces the old sum instead of doubling
  // it.
  EquipmentData total;
  for (const auto& record : ResourcesData::GetEquipmentDatabases()) {
    if (!record) continue;
    for (const auto& id : record->GetEquipments()) {
      const EquipmentProperty property = record->GetEquipmentProperty(id);
      if (property.slotEquipped == -1) continue;
      total += record->GetData(property);
    }
  }
  current = total;
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("EquipmentValues", [] { EquipmentValues::current = {}; });
}  // namespace
