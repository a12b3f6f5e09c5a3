/*
 * Carries an enemy from its knock-down to its drops. OnKnockedDown counts the kill and starts
 * IEDestroyed, which waits, sends the enemy away and then calls AfterDestroyed. There
 * ChooseDiamond picks the kind of diamond and DropChance sets how likely it is to appear.
 */
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Saturate.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/RemoteConfigClient.h"

void Enemy_Destroyed::OnCreate() {
  objectInit = GetComponent<ObjectInit>();
  affect = GetComponent<Enemy_Affect>();
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onKnockedDown.Add([this] { OnKnockedDown(); });
  // Read at creation only, so a reused enemy keeps the answer it got when it was first made.
  spawnPoisonActivate = GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel != GameLevel::normal &&
                        RemoteConfigClient::GetNumber(RemoteConfigID::type_hard_mode) == 2.0;
}

void Enemy_Destroyed::OnKnockedDown() {
  // Counted before the wait, so a frozen enemy's kill registers at once.
  QuestValue::countKillEnemies(engine::SatAdd(QuestValue::countKillEnemies(), 1));
  StartRoutine(IEDestroyed());
}

engine::Routine Enemy_Destroyed::IEDestroyed() {
  if (!affect || !affect->IsFreeze()) {
    co_await engine::Wait::EndOfFrame();
  } else {
    // Killed at 10.0 s, an enemy frozen until 15.0 leaves at 12.0, and one frozen until 11.0
    // leaves at 11.0.
    const float deadline = engine::Time::time() + 2.0f;
    Enemy_Affect* a = affect;
    co_await engine::Wait::Until([a, deadline] { return engine::Time::time() >= deadline || !a->IsFreeze(); });
  }
  // Taken before the enemy leaves, so the drops appear where it stood whatever then happens to its
  // object.
  const engine::Vector3 position = transform()->position();
  if (objectInit)
    objectInit->DestroyObject();
  else
    gameObject()->SetActive(false);
  AfterDestroyed(position);
}

int Enemy_Destroyed::DropChance(int n) {
  // One percent is lost for every two diamonds: 40 on the map give 80, and from 190 up the chance
  // stays at 5.
  const int chance = 100 - n / 2;
  return chance < 5 ? 5 : chance;
}

const engine::Template* Enemy_Destroyed::ChooseDiamond() const {
  if (StageRules::DropsDiamondsByTable()) {
    std::int64_t total = 0;
    for (const auto& d : diamondStructs) total += d.percentage;
    // A table whose weights sum to 0 has no range to draw from: no diamond.
    if (total <= 0) return nullptr;
    // The weights need not add up to 100. With 70, 25 and 5, r runs from 0 to 99: 69 picks the
    // first entry, 70 the second and 95 the third.
    const int r = engine::Random::Range(0, static_cast<int>(total));
    std::int64_t sum = 0;
    for (const auto& d : diamondStructs) {
      sum += d.percentage;
      if (sum > r) return d.source;
    }
    return nullptr;
  }
  // The smallest limit is tested first, as a ratio under 0.04 is also under 0.2. The initial 1.0
  // gives diamondType1.
  if (ratioSpawnDiamond_ < 0.04f) return diamondType3;
  if (ratioSpawnDiamond_ < 0.2f) return diamondType2;
  return diamondType1;
}

void Enemy_Destroyed::AfterDestroyed(engine::Vector3 position) {
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, position);
  if (!soundDies.empty())
    AudioManager::PlaySoundStatic(
        soundDies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDies.size())))]);
  if (const engine::Template* kind = ChooseDiamond()) {
    // Without a GamePlay_Data instance the count is taken as 0, which makes the chance 100 and the
    // drop certain.
    const int n = GamePlay_Data::Instance() ? GamePlay_Data::GetCountDiamond(ItemDiamond::TypeOf(kind)) : 0;
    if (engine::Random::Range(0, 100) < DropChance(n)) PoolingManager::GetObjectPooled(kind, position);
  }
  // The roll runs from 0 to 99 and 15 itself counts, so 16 rolls in 100 leave a pool.
  if (spawnPoisonActivate && poisonSource && engine::Random::Range(0, 100) <= 15) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(poisonSource, engine::Vector3{position.x, position.y, 0.0f});
    if (auto* burn = o ? o->GetComponent<Burn>() : nullptr) {
      burn->damager = Damager(StageRules::PoisonDamageFactor() * 500.0f, this);
      burn->Range = 0.65f;
      burn->timeLife = 15.0f;
      burn->Action();
    }
  }
}
