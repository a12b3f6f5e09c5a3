/*
 * Picks one random enemy per reload and places a burst on it. Attack fills the reused list through
 * the finder, draws an index and hands the burst its damage and radius before firing it. The level
 * supplies both values through OnTalentChanged, which also makes the weapon active. The burst is
 * placed by position, not attached to the enemy.
 */
#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_Attack.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/HellBurnDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void HellBurn_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const HellBurnDatabase*>(ResourcesData::GetTalentDatabase(TalentID::hellburn));
  findTarget = GetComponent<HellBurn_FindTarget>();
}

void HellBurn_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  Activate = false;
}

float HellBurn_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void HellBurn_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::hellburn || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::hellburn);
  // Both tables must cover the level before anything changes, so damage and size come from the
  // same level.
  if (!HasLevel(database->ratioDamages, level) || !HasLevel(database->sizes, level)) return;
  Activate = true;
  ratioDamage = AtLevel(database->ratioDamages, level);
  size = AtLevel(database->sizes, level);
  t = timeAttack();
}

void HellBurn_Attack::Attack() {
  if (!findTarget) return;
  findTarget->FindTargets(found_);
  // This has to precede the draw, because an empty list has no valid index.
  if (found_.empty()) return;
  engine::GameObject* target = found_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(found_.size())))];
  engine::GameObject* o = PoolingManager::GetObjectPooled(hellBurnSource, target->transform().position());
  if (!o) return;
  if (auto* burst = o->GetComponent<HellBurn>()) {
    // Damage and Range are set on each use, since a pooled burst may still hold those of an
    // earlier one; Fire comes last.
    burst->damager = damager();
    burst->Range = size;
    burst->Fire();
  }
}
