/*
 * Launches a volley of pooled drills at each reload, once the talent has switched the weapon on.
 * OnTalentChanged copies the level's row into plain fields, and Attack stamps them on each drill
 * before firing it. From then on a drill flies by itself, so a later level does not alter its size
 * or remaining life.
 */
#include "GamePlay/Character/Hero/Weapon/DrillShot/DrillShot_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/DrillShot/Drill.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/DrillShotDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void DrillShot_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const DrillShotDatabase*>(ResourcesData::GetTalentDatabase(TalentID::drillShot));
}

void DrillShot_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  activate = false;
}

// Without a database both times fall back to 1 s before their multipliers.
float DrillShot_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }
float DrillShot_Attack::timeLife() const { return timeLifeMultiply * (database ? database->timeLife : 1.0f); }

void DrillShot_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::drillShot || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::drillShot);
  // The weapon becomes active after these checks pass, so a level without a full row can neither
  // switch it on nor half update it.
  if (!HasLevel(database->ratioDamages, level) || !HasLevel(database->countDrillShots, level) ||
      !HasLevel(database->sizes, level))
    return;
  activate = true;
  super = level > 5;
  ratioDamage = AtLevel(database->ratioDamages, level);
  countDrill = AtLevel(database->countDrillShots, level);
  size = AtLevel(database->sizes, level);
  t = timeAttack();
}

void DrillShot_Attack::Attack() {
  const engine::Vector3 from = transform()->position();
  for (int i = 0; i < countDrill; ++i) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(super ? drillSourceSuper : drillSourceNormal, from);
    auto* drill = o ? o->GetComponent<Drill>() : nullptr;
    // A failed spawn costs one drill, not the rest of the volley.
    if (!drill) continue;
    o->transform().localScale({size, size, size});
    // This must come before Fire, which schedules the drill's end from timeLife.
    drill->timeLife = timeLife();
    drill->damager = damager();
    // Whole degrees turned into a unit vector: 90 gives about (0, 1). Unit length matters because
    // the drill multiplies its speed by it.
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    drill->Fire({std::cos(angle), std::sin(angle)});
  }
}
