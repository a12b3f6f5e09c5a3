#pragma once
// The stage side of the support items: applies each item to the live hero
// while the stage runs. A meteor falls on the nearest target within 10 of the
// hero (on the hero when none is near), a sound wave rides on the hero, the
// speed-up also makes the hero immune, the angel heals and shields.
#include <vector>

#include <engine/scene/Singleton.h>

#include "Scripts/Datas/Items/IItemStage.h"

namespace engine {
class Collider2D;
}

class SupportItemStage : public engine::SceneSingleton<SupportItemStage>, public IItemStage {
 public:
  bool UseMeteor(const MeteorDatabase& item) override;
  bool UseSoundWave(const SoundWaveDatabase& item) override;
  bool UseSpeedup(const SpeedupDatabase& item) override;
  bool UseAngel(const AngelDatabase& item) override;

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Collider2D*> hits_;
};
