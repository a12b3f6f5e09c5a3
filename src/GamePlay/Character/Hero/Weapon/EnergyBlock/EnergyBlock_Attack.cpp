/*
 * Deals damage and knockback in a single pass over the enemies found around the weapon. Attack
 * spawns the visible burst first, so it shows even when there is no finder or nobody in reach.
 * Damage and push are independent of each other: a target needs IDamageable for the one and a
 * Rigidbody2D for the other. Level changes affect the damage ratio alone, not the radius or the
 * force.
 */
#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack.h"

#include <algorithm>

#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack_FindTarget.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/EnergyBlockDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void EnergyBlock_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const EnergyBlockDatabase*>(ResourcesData::GetTalentDatabase(TalentID::energyBlock));
  findTarget = GetComponent<EnergyBlock_Attack_FindTarget>();
}

void EnergyBlock_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  Activate = false;
}

float EnergyBlock_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void EnergyBlock_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::energyBlock || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::energyBlock);
  // Returning before Activate is set keeps an unowned talent, or one whose level has no entry,
  // from switching the weapon on.
  if (!HasLevel(database->ratioDamages, level)) return;
  ratioDamage = AtLevel(database->ratioDamages, level);
  Activate = true;
  t = timeAttack();
}

void EnergyBlock_Attack::Attack() {
  PoolingManager::GetObjectPooled(explosiveSource, transform());
  if (!findTarget) return;
  findTarget->FindTargets(found_);
  // One centre is used for the whole pass, so all pushes point away from the same spot.
  const engine::Vector3 c = transform()->position();
  for (engine::GameObject* o : found_) {
    if (auto* target = o->GetComponent<IDamageable>()) {
      Damager hit = damager();
      target->TakeDamage(hit);
    }
    const engine::Vector3 p = o->transform().position();
    const engine::Vector2 offset{p.x - c.x, p.y - c.y};
    const float length = offset.magnitude();
    // An enemy exactly on the centre has no direction to be thrown in and is skipped. Otherwise
    // distance 0.5 counts as 1 and gives 5000, 2 gives 2500 and 10 gives 500.
    if (auto* body = o->GetComponent<engine::Rigidbody2D>(); body && length > 1e-6f)
      body->AddForce(offset.normalized() * (5000.0f / std::max(length, 1.0f)));
  }
}
