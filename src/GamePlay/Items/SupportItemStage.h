#pragma once
// The stage side of the support items: applies each item to the live hero
// while the stage runs: the speed-up also makes the hero immune, the angel
// heals and shields.
#include <engine/scene/Singleton.h>

#include "Scripts/Datas/Items/IItemStage.h"

class SupportItemStage : public engine::SceneSingleton<SupportItemStage>, public IItemStage {
 public:
  bool UseMeteor(const MeteorDatabase& item) override;
  bool UseSoundWave(const SoundWaveDatabase& item) override;
  bool UseSpeedup(const SpeedupDatabase& item) override;
  bool UseAngel(const AngelDatabase& item) override;

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;
};
