#pragma once
// The running stage as the support items see it: it applies each item's
// effect to its live hero. The stage registers itself while it runs
// (ItemDatabase::UseStage); each call answers whether the effect took place.
class AngelDatabase;
class MeteorDatabase;
class SoundWaveDatabase;
class SpeedupDatabase;

class IItemStage {
 public:
  virtual ~IItemStage() = default;
  virtual bool UseMeteor(const MeteorDatabase& item) = 0;
  virtual bool UseSoundWave(const SoundWaveDatabase& item) = 0;
  virtual bool UseSpeedup(const SpeedupDatabase& item) = 0;
  virtual bool UseAngel(const AngelDatabase& item) = 0;
};
