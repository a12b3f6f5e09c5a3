#pragma once
// A meteor strike on the nearest enemy around the hero.
#include <string>
#include <vector>

#include "Scripts/Datas/Items/ItemDatabase.h"

class MeteorDatabase : public ItemDatabase {
 public:
  std::string meteorSource;  // template: the meteor area
  std::vector<std::string> layerTarget;  // layer names of what the meteor hits
  float damage = 0.0f;  // damage of the strike
  float range = 0.0f;  // radius of the strike; not scaled

  float Damage() const { return damage * LevelFactor(); }
  std::string describe() const override;
  bool Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
