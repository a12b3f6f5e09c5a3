/*
 * Fills one icon row with an item's picture and count.
 */
#include "GameMenu/Boards/BoardSale/SaleEquipmentPreview.h"

#include <string>

#include "Scripts/Others/EquipmentPreview.h"

void SaleEquipmentPreview::OnCreate() {
  if (!preview) preview = GetComponent<EquipmentPreview>();
}

void SaleEquipmentPreview::Setup(const EquipmentDatabase& database, EquipmentProperty property, std::int32_t count) {
  // Setup may run before OnCreate, so the lookup is repeated while the pointer is still null.
  if (!preview) preview = GetComponent<EquipmentPreview>();
  if (preview) preview->Setup(database, property);
  if (countText) countText->text(std::to_string(count));
}
