#pragma once
// Enemy health: the template's value scaled by mode, stage, wave and
// difficulty at every spawn.
#include "GamePlay/Character/Base_Data.h"

class Enemy_Data : public Base_Data {
 public:
  void OnObjectInited() override;
};
