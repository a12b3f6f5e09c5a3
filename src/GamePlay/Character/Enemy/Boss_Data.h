#pragma once
// Boss health: the enemy scaling of its mode, times the wave number.
#include "GamePlay/Character/Enemy/Enemy_Data.h"

class Boss_Data : public Enemy_Data {
 public:
  void OnObjectInited() override;
};
