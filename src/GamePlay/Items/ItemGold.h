/*
 * A pickup worth nothing until its gold amount is set.
 */
#pragma once
#include "GamePlay/Items/Item.h"

class ItemGold : public Item {
 public:
  int gold = 0;

 protected:
  void Use() override;
};
