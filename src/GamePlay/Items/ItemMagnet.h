#pragma once
// Pulls every diamond of the map to the hero, off screen too.
#include "GamePlay/Items/Item.h"

class ItemMagnet : public Item {
 public:
  // Every active diamond is picked by the hero.
  static void PickAllDiamonds();

 protected:
  void Use() override;
};
