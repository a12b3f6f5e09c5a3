#pragma once
// A real stage 1 with a drone chosen in the save (at a saved level): the
// wave director off, the hero standing still with its own guns put away,
// and enemies placed by hand, so that what hurts them is the drone.
#include <algorithm>
#include <functional>
#include <vector>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace gametest {

class DroneStageFixture : public WeaponStageFixture {
 public:
  // Starts the stage with `droneID` chosen at `level`; returns the live drone.
  engine::GameObject* StartDrone(DroneID droneID, int level = 1) {
    GameDatas::UnlockDrone(droneID);
    GameDatas::SetLevelDrone(droneID, level);
    GameDatas::droneSelected(droneID);
    if (!StartHero(HeroID::zane)) return nullptr;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    drone = GamePlay_LoadCharacter::Instance()->drone();
    return drone;
  }
  SkillLoader* Button() const { return GamePlay_LoadCharacter::Instance()->droneSkillLoader; }
  Drone_Data* Data() const { return drone->GetComponent<Drone_Data>(); }
  template <typename T>
  T* Stats() const {
    return dynamic_cast<T*>(Data()->currentData.get());
  }
  engine::Vector3 DroneAt() const { return drone->transform().position(); }
  // An enemy at `offset` from the drone.
  engine::GameObject* NearDrone(engine::Vector3 offset, float health = 1000.0f) {
    return PlaceEnemy(DroneAt() - HeroAt() + offset, health);
  }
  static bool Down(engine::GameObject* e) { return !e->activeInHierarchy() || Hp(e) <= 0.0f; }
  // Lets the drone ease to its place beside the hero first.
  void Settle() { Seconds(4.0f); }

  // The attack loop stopped, so that a test calls the attack itself.
  void StopAttacks() { drone->GetComponent<Drone_Attack>()->StopAllRoutines(); }
  // Active components of a type.
  template <typename T>
  std::vector<T*> Active() {
    std::vector<T*> out;
    for (T* s : eng().FindObjectsOfType<T>())
      if (s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
  }
  // The shots of a type launched by `act` and in the frames of the next `seconds`, in launch order.
  template <typename T>
  std::vector<T*> Launches(const std::function<void()>& act, float seconds) {
    std::vector<T*> before = Active<T>();
    std::vector<T*> out;
    auto scan = [&] {
      std::vector<T*> now = Active<T>();
      for (T* s : now)
        if (std::find(before.begin(), before.end(), s) == before.end()) out.push_back(s);
      before = std::move(now);
    };
    act();
    scan();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      Frame();
      scan();
    }
    return out;
  }

  engine::GameObject* drone = nullptr;
};

}  // namespace gametest
