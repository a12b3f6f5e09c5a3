#pragma once
// A real stage (stage 1, loaded as the game loads it) with the wave director
// off, the hero standing still at its start and enemies placed by hand.
#include <string>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "game/GameSceneFixture.h"

namespace gametest {

class WeaponStageFixture : public GameSceneFixture {
 public:
  void TearDown() override {
    EquipmentValues::current = {};
    GameSceneFixture::TearDown();
  }
  // Loads stage 1 with `hero` and runs its first frame; returns the live hero, held in place.
  engine::GameObject* StartHero(HeroID heroID) {
    engine::Random::InitState(11);
    GameDatas::UnlockHero(heroID);
    GameDatas::heroSelected(heroID);
    if (!scenes::StartStage(eng(), 1)) return nullptr;
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enabled(false);
    // Nothing on the map for the guns but what the test places: the crates
    // stay broken and the talent boxes go.
    for (ItemBox* crate : eng().FindObjectsOfType<ItemBox>(true)) {
      crate->StopAllRoutines();
      crate->Activate(false);
    }
    for (TalentSpinBox* box : eng().FindObjectsOfType<TalentSpinBox>(true)) box->gameObject()->SetActive(false);
    hero = GamePlay_LoadCharacter::Instance()->hero();
    if (hero) hero->GetComponent<Hero_Motor>()->enabled(false);
    Frame();  // the hero's first frame: its weapons listen from here on
    return hero;
  }
  engine::Vector3 HeroAt() const { return hero->transform().position(); }
  // An enemy at `offset` from the hero with `health`, standing still unless
  // `chasing` (then it closes in on the hero without hurting it).
  engine::GameObject* PlaceEnemy(engine::Vector3 offset, float health = 1000.0f, bool chasing = false,
                                 const std::string& kind = "Enemy_Slime") {
    const engine::Vector3 at = HeroAt() + offset;
    engine::GameObject* e = PoolingManager::GetObjectPooled(kind, at);
    if (!e) return nullptr;
    if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
    if (auto* m = e->GetComponent<Enemy_Motor>()) m->enabled(chasing);
    // Standing still: not even the step its start gave it.
    if (auto* w = e->GetComponent<CharacterPointerMovement>(); w && !chasing) w->Stop();
    if (auto* a = e->GetComponent<Enemy_Attack>()) a->enabled(false);
    if (auto* d = e->GetComponent<Base_Data>()) d->maxHp = d->hp = health;
    e->transform().position(at);
    return e;
  }
  static float Hp(engine::GameObject* e) { return e->GetComponent<Base_Data>()->hp; }
  template <typename T>
  T* Gun() const {
    return hero->GetComponentInChildren<T>(true);
  }
  // Active shots of a component type.
  template <typename T>
  int Alive() {
    int n = 0;
    for (T* s : eng().FindObjectsOfType<T>())
      if (s->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::GameObject* hero = nullptr;
};

}  // namespace gametest
