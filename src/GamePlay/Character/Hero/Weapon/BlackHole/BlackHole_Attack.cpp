/*
 * Drops pooled black holes around the hero at the level the talent has reached. OnTalentChanged
 * switches the weapon on and loads hole count and radius; Attack then starts IEFire, which fills
 * in each hole and hands it over through Action. Lifetime and damage are worked out anew for each
 * hole, so a change in the middle of a series reaches the holes still to drop.
 */
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/BlackHoleDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BlackHole_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const BlackHoleDatabase*>(ResourcesData::GetTalentDatabase(TalentID::blackHole));
}

void BlackHole_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  activate = false;
}

float BlackHole_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }
float BlackHole_Attack::timeLife() const { return timeLifeMultiply * (database ? database->timeLife : 1.0f); }

Damager BlackHole_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

// Both tables must hold the level before anything is written, so a refused message leaves the
// weapon as it was. The pointer form of any_cast yields null for a payload of another type instead
// of throwing.
void BlackHole_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::blackHole || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::blackHole);
  if (!HasLevel(database->countBlackHoles, level) || !HasLevel(database->ranges, level)) return;
  activate = true;
  countBlackHole = AtLevel(database->countBlackHoles, level);
  range = AtLevel(database->ranges, level);
  t = timeAttack();
}

void BlackHole_Attack::Attack() { StartRoutine(IEFire()); }

engine::Routine BlackHole_Attack::IEFire() {
  for (int i = 0; i < countBlackHole; ++i) {
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // A point on a circle of radius 2 around the hero: 90 degrees gives an offset of (0, 2).
    const engine::Vector3 point = transform()->position() + engine::Vector3{2.0f * std::cos(angle), 2.0f * std::sin(angle), 0.0f};
    engine::GameObject* o = PoolingManager::GetObjectPooled(blackHoleSource, point);
    if (auto* hole = o ? o->GetComponent<BlackHole>() : nullptr) {
      // Every field is set before Action, which at once scales the hole by Range and starts its
      // countdown from timeLife.
      hole->Range = range;
      hole->timeLife = timeLife();
      hole->damager = damager();
      // The strike loop adds this to its elapsed time, so zero or less would never bring it to
      // timeLife.
      hole->timeImpact = timeImpact > 0.0f ? timeImpact : 1.0f;
      hole->Action(point);
    }
    co_await engine::Wait::Seconds(0.2f);
  }
}
