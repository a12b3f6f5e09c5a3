/*
 * Fills a small equipment view from the kind's database and one item's property; parts that are
 * not set are skipped.
 */
#include "GameMenu/UIs/EquipmentPreview.h"

#include <algorithm>
#include <string>

#include "Scripts/Others/StringFormat.h"

void EquipmentPreview::Setup(const EquipmentDatabase* database, const EquipmentProperty& property) {
  if (icon && database) icon->sprite(database->icon);
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  // Ranks 1 to 6 map to frames 0 to 5; a rank of 0 gives frame 0 and a rank of 9 gives frame 5.
  if (rankFrame) rankFrame->SetIndex(std::clamp(property.rank, 1, 6) - 1);
}
