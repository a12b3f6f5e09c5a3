#pragma once
// Heals the hero by 30 % of its health.
#include "GamePlay/Items/Item.h"

class ItemMeat : public Item {
 protected:
  void Use() override;
};
