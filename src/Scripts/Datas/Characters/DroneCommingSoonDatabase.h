#pragma once
// The menu's placeholder of drones to come: no price, no values in its text.
#include "Scripts/Datas/Characters/DroneDatabase.h"

class DroneCommingSoonDatabase : public DroneDatabase {
 public:
  std::int32_t priceUpgrade() const override { return 0; }
};
