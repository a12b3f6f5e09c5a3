#pragma once
// The stage of WeaponStageFixture for the talent weapons: the hero's main gun
// and its level-6 shock wave put away, so that only the talents hurt, and
// the records the weapons read.
#include <gtest/gtest.h>

#include <vector>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_ShockWave.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "Scripts/Datas/ResourcesData.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace gametest {

template <typename Record>
const Record& RecordOf(TalentID id) {
  const auto* r = dynamic_cast<const Record*>(ResourcesData::GetTalentDatabase(id));
  EXPECT_NE(r, nullptr);
  return *r;
}

// Entry `level` (1 based) of a per-level array.
template <typename T>
T At(const std::vector<T>& values, int level) {
  return values.at(static_cast<std::size_t>(level - 1));
}

class TalentWeaponFixture : public WeaponStageFixture {
 public:
  // The hero with its main gun put away, so that only the talents hurt.
  engine::GameObject* StartQuiet(HeroID id) {
    if (!StartHero(id)) return nullptr;
    Gun<Weapon_Attack>()->gameObject()->SetActive(false);
    // Nor the shock wave of a talent reaching level 6.
    hero->GetComponent<Hero_ShockWave>()->layerTarget = {};
    return hero;
  }
  float HeroDamage() const { return hero->GetComponent<Hero_Data>()->currentData->damage; }
  Hero_Data& HeroHealth() const { return *hero->GetComponent<Hero_Data>(); }
  // Active objects carrying T, in the scene.
  template <typename T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* s : eng().FindObjectsOfType<T>())
      if (s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
  }
};

}  // namespace gametest
