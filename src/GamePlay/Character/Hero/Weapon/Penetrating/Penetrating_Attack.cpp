/*
 * Aims in the frame update and shoots in the attack, the two joined by `target` and `lookTarget`.
 * The update keeps or replaces the target, turns the gun and notes whether it is on target; the
 * attack fires only with both set. A talent pick changes the damage ratio and sets the reload
 * again.
 */
#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_Attack.h"

#include <cmath>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/PenetratingDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Penetrating_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  findTarget = GetComponent<Penetrating_FindTarget>();
  // The cast gives null for a record of another type; the reload then falls back to a base of 1
  // second and picks change nothing.
  database = dynamic_cast<const PenetratingDatabase*>(ResourcesData::GetTalentDatabase(TalentID::penetrating));
}

void Penetrating_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
}

float Penetrating_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void Penetrating_Attack::OnUpdate() {
  if (!findTarget || !body) return;
  findTarget->Range = 7.0f;
  // A target the finder still accepts is kept even when another comes nearer, so the gun doesn't
  // swing between the two.
  if (!target || !findTarget->AcceptTarget(*target)) target = findTarget->FindNearest();
  if (engine::GameObject* aimed = target.get()) {
    lookTarget = TurnOnTarget(*body, aimed->transform().position(), 10.0f, 10.0f);
  } else if (playerBody) {
    // The share of the turn is capped at 1: a 0.02 s frame covers 0.2 of the way to the rest pose,
    // a 0.2 s frame all of it and no more.
    body->localRotation(engine::Quaternion::Lerp(body->localRotation(), playerBody->rotation(),
                                                 std::fmin(1.0f, 10.0f * engine::Time::deltaTime())));
  }
}

void Penetrating_Attack::Attack() {
  if (!target || !lookTarget) return;
  Fire();
  // Used up by the shot: the next one needs a new frame's aim.
  lookTarget = false;
}

void Penetrating_Attack::Fire() {
  if (!posAttack) return;
  engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, posAttack->position());
  if (!o) return;
  if (auto* bullet = o->GetComponent<Bullet>()) {
    bullet->layerTarget = findTarget->layerTarget;
    bullet->damager = damager();
    // The point lies ahead of the muzzle on its up axis, so the shot follows the barrel and not
    // the exact line to the target.
    bullet->Fire(posAttack->position() + posAttack->up());
    PlayShotSound();
  }
}

void Penetrating_Attack::OnTalentChanged(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::penetrating || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::penetrating);
  if (!HasLevel(database->ratioDamages, level)) return;
  ratioDamage = AtLevel(database->ratioDamages, level);
  t = timeAttack();
}
