#pragma once
// An angel that heals and shields the hero.
#include <string>

#include "Scripts/Datas/Items/ItemDatabase.h"

class AngelDatabase : public ItemDatabase {
 public:
  float damageHeal = 0.0f;  // health restored
  float timeShield = 0.0f;  // seconds of shield

  float DamageHeal() const { return damageHeal * LevelFactor(); }
  float TimeShield() const { return timeShield * LevelFactor(); }
  std::string describe() const override;
  bool Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
