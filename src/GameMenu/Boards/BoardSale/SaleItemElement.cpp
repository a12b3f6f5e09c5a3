/*
 * Shows the item's icon at its native size and its count once at start, and pushes its description
 * as a notice on request.
 */
#include "GameMenu/Boards/BoardSale/SaleItemElement.h"

#include <string>

#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Items/ItemDatabase.h"

void SaleItemElement::OnStart() {
  if (icon && database) {
    icon->sprite(database->icon);
    icon->SetNativeSize();
  }
  if (countText) countText->text(std::to_string(count));
}

void SaleItemElement::ShowInfo() {
  if (database) GameNotice::PushNotice(database->describe());
}
