/*
 * Fills one description row from an equipment kind and an item's property.
 */
#include "GameMenu/Boards/BoardSale/SaleEquipmentInfomationElement.h"

#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Others/EquipmentPreview.h"

void SaleEquipmentInfomationElement::OnCreate() {
  if (!preview) preview = GetComponent<EquipmentPreview>();
}

void SaleEquipmentInfomationElement::Setup(const EquipmentDatabase& database, EquipmentProperty property) {
  // Looked up here too, in case Setup runs before OnCreate; without a preview the texts are still
  // written.
  if (!preview) preview = GetComponent<EquipmentPreview>();
  if (nameText) nameText->text(database.equipmentName);
  if (preview) preview->Setup(database, property);
  if (describeText) describeText->text(database.GetDescribes(property, false));
}
