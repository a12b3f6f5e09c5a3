#pragma once
// A sound wave that follows the hero.
#include <string>
#include <vector>

#include "Scripts/Datas/Items/ItemDatabase.h"

class SoundWaveDatabase : public ItemDatabase {
 public:
  std::string soundWaveSource;  // template: the sound wave
  std::vector<std::string> layerTarget;  // layer names; authored, the wave has its own
  float timeAction = 0.0f;  // seconds the wave acts

  float TimeAction() const { return timeAction * LevelFactor(); }
  std::string describe() const override;
  bool Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
