#pragma once
// Speed-up and immunity of the hero.
#include <string>

#include "Scripts/Datas/Items/ItemDatabase.h"

class SpeedupDatabase : public ItemDatabase {
 public:
  float timeSpeedup = 0.0f;  // seconds of speed-up and immunity

  float TimeSpeedup() const { return timeSpeedup * LevelFactor(); }
  std::string describe() const override;
  bool Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
