#pragma once
// A stage of the given mode and difficulty with its wave director switched
// off (the field is the test's), the hero's guns put away and its health
// out of reach, and helpers to place enemies and bosses near the hero.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

namespace gametest {

class AbilityFixture : public GameSceneFixture {
 public:
  static constexpr float kHeroHealth = 1e6f;

  void Start(int stage = 1, GameMode mode = GameMode::normal, GameLevel level = GameLevel::normal,
             std::map<std::string, nlohmann::json> remote = {}) {
    engine::Random::InitState(5);
    if (!remote.empty()) RemoteConfigClient::Use(std::make_shared<FixedRemoteConfig>(std::move(remote)));
    LoadStage(stage, mode, level);
    if (::testing::Test::HasFatalFailure()) return;
    HideMapProps();
    Frames(2);
    ASSERT_NE(GamePlay_LoadCharacter::Instance(), nullptr);
    hero = GamePlay_LoadCharacter::Instance()->hero();
    ASSERT_NE(hero, nullptr);
    heroData = hero->GetComponent<Base_Data>();
    heroData->maxHp = heroData->hp = kHeroHealth;
    // It stays where the stage put it instead of driving to the map's centre.
    if (auto* motor = hero->GetComponent<Hero_Motor>()) motor->moveToCenter = false;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->gameObject()->SetActive(false);
  }

  engine::Vector3 HeroAt() const { return hero->transform().position(); }
  float HeroLost() const { return kHeroHealth - heroData->hp; }
  // Keeps the hero where it is and whole again.
  void Heal() { heroData->hp = kHeroHealth; }

  // A template taken from the pool `offset` from the hero and started; with
  // `still` it does not walk; `setup` tunes it before it starts.
  engine::GameObject* Spawn(const std::string& name, engine::Vector2 offset, bool still = true,
                            const std::function<void(engine::GameObject&)>& setup = {}) {
    const engine::Vector3 h = HeroAt();
    engine::GameObject* o = PoolingManager::GetObjectPooled(name, engine::Vector3{h.x + offset.x, h.y + offset.y, 0.0f});
    if (!o) return nullptr;
    if (still)
      if (auto* motor = o->GetComponent<Enemy_Motor>()) motor->speed = 0.0f;
    if (setup) setup(*o);
    if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
    return o;
  }

  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* c : eng().FindObjectsOfType<T>())
      if (c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
  }
  // Live objects of a template (by its name) anywhere in the scene.
  int LiveNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* o : eng().ActiveScene()->GetRootGameObjects())
      if (o->name() == name && o->activeInHierarchy()) ++n;
    return n;
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  engine::GameObject* hero = nullptr;
  Base_Data* heroData = nullptr;
};

}  // namespace gametest
