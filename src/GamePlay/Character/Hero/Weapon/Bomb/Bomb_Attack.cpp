/*
 * Throws the bomb talent's volley. OnTalentChanged switches the weapon on and loads bomb count and
 * damage ratio; Attack then takes that many bombs from the pool and sends each to its own point.
 * There is no wait between bombs, so the volley leaves within one call.
 */
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/BombDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Bomb_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const BombDatabase*>(ResourcesData::GetTalentDatabase(TalentID::bomb));
}

void Bomb_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  Activate = false;
}

float Bomb_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void Bomb_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::bomb || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::bomb);
  // Checked before the first assignment, so that count and damage ratio change together or not at
  // all.
  if (!HasLevel(database->counts, level) || !HasLevel(database->ratioDamages, level)) return;
  Activate = true;
  count = AtLevel(database->counts, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  t = timeAttack();
}

void Bomb_Attack::Attack() {
  const engine::Vector3 from = transform()->position();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bombSource, from);
    auto* bomb = o ? o->GetComponent<Bomb>() : nullptr;
    // A bomb the pool can't give is skipped and the rest are still thrown.
    if (!bomb) continue;
    // Damage and radius go in before Fire, since the bomb carries them until its blast, however
    // long it waits.
    bomb->damager = damager();
    bomb->Range = range;
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // At 180 degrees the bomb goes to 2 units left of the hero.
    bomb->Fire(from + engine::Vector3{2.0f * std::cos(angle), 2.0f * std::sin(angle), 0.0f});
  }
}
