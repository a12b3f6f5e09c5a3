/*
 * Runs a series of area hits as a routine, each with its own ring and its own search for targets.
 * Attack starts the series, and Earthquake does the finding and hurting for a single shake. Since
 * targets, position and level fields are read again at each shake, enemies that walk in between
 * shakes are hit and a level gained midway takes effect at once.
 */
#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_FindTarget.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/EarthquakeDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Earthquake_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const EarthquakeDatabase*>(ResourcesData::GetTalentDatabase(TalentID::earthquake));
  findTarget = GetComponent<Earthquake_FindTarget>();
}

void Earthquake_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  activate = false;
}

float Earthquake_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void Earthquake_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  // The pointer form of any_cast gives null for a payload of another type, so foreign events are
  // dropped here without an exception.
  if (!id || *id != TalentID::earthquake || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::earthquake);
  if (!HasLevel(database->ranges, level) || !HasLevel(database->counts, level) ||
      !HasLevel(database->ratioDamages, level))
    return;
  range = AtLevel(database->ranges, level);
  count = AtLevel(database->counts, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  activate = true;
  t = timeAttack();
}

void Earthquake_Attack::Attack() { StartRoutine(IEEarthquake()); }

engine::Routine Earthquake_Attack::IEEarthquake() {
  // With a count of 3 the shakes fall at about 0, 0.5 and 1 s. The wait also follows the last one,
  // where it has no effect but to end the routine later.
  for (int i = 0; i < count; ++i) {
    // The ring is for show: if the pool has none to give, the damage below still happens.
    if (engine::GameObject* ring = PoolingManager::GetObjectPooled(earthquakeSource, transform()->position()))
      ring->transform().localScale({range, range, range});
    Earthquake();
    co_await engine::Wait::Seconds(0.5f);
  }
}

void Earthquake_Attack::Earthquake() {
  if (!findTarget) return;
  // The finder keeps no radius of its own, so it must receive the current one before searching.
  findTarget->Range = range;
  findTarget->FindTargets(found_);
  for (engine::GameObject* o : found_)
    if (auto* target = o->GetComponent<IDamageable>()) {
      // Each target gets its own record, so nothing done to one hit can carry over to the next.
      Damager hit = damager();
      target->TakeDamage(hit);
    }
}
