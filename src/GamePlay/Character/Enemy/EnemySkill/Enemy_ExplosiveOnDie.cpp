/*
 * Hooks a blast onto the enemy's knock-down event, with this component itself as the target finder
 * that supplies the blast's centre and radius.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDie.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Weapons/ShotHit.h"

void Enemy_ExplosiveOnDie::OnCreate() {
  if (!Subscribes()) return;
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onKnockedDown.Add([this] { OnKnockedDown(); });
}

engine::Vector2 Enemy_ExplosiveOnDie::posCheck() const { return engine::Vector2(transform()->position()); }

void Enemy_ExplosiveOnDie::OnKnockedDown() {
  // The radius passed is the same field that range() returns, so a subclass that sets it changes
  // both.
  ShotHit::Explode(*this, targets_, Damager(damage, this), explosiveSource, rangeExplosive_);
}
