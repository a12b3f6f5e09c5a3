/*
 * Fills whichever of the three template widgets are set from one item's database entry, level and
 * rank.
 */
#include "Scripts/Others/EquipmentPreview.h"

#include <string>

#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void EquipmentPreview::Setup(const EquipmentDatabase& database, EquipmentProperty property) {
  if (icon) {
    icon->sprite(database.icon);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  // Ranks count from 1, sprites from 0.
  if (rankUI) rankUI->SetIndex(property.rank - 1);
}
