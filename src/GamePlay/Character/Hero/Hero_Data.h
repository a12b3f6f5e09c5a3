#pragma once
// The hero's health and statistics: at every start the record's data for the
// saved level and upgrades, with the equipment's damage and health bonuses.
#include <memory>

#include "GamePlay/Character/Base_Data.h"
#include "Scripts/Datas/Characters/HeroData.h"

class HeroDatabase;

class Hero_Data : public Base_Data {
 public:
  const HeroDatabase* database = nullptr;  // set by the loader before the first start
  std::unique_ptr<HeroData> currentData;

  void OnObjectInited() override;
};
