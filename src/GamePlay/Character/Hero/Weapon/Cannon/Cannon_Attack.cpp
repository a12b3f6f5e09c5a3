/*
 * Aims the cannon and fires its volleys. OnUpdate keeps a target, turns the body and records in
 * lookTarget whether the aim is good; Attack needs that before it starts IEFire, except during the
 * skill. While IEFire holds action true, OnUpdate leaves target and pointAttack alone.
 */
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"

#include <algorithm>
#include <cmath>

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/Raphen_Skill.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/CannonDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Cannon_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  findTarget = GetComponent<Cannon_FindTarget>();
  skill = GetComponentInParent<Raphen_Skill>(true);
  cannonDatabase = dynamic_cast<const CannonDatabase*>(ResourcesData::GetTalentDatabase(TalentID::cannon));
}

void Cannon_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  countBullet = 1;
}

// A volley stopped halfway would leave action true, and OnUpdate would then never choose a target
// again.
void Cannon_Attack::OnObjectInited() {
  action = false;
  Weapon_Attack::OnObjectInited();
}

bool Cannon_Attack::skilling() const { return skill && skill->IsSkilling(); }

// With a multiplier of 0.5 the reload is 0.45 s, 0.325 s once maxLevel is set, and 0.005 s during
// the skill.
float Cannon_Attack::timeAttack() const {
  if (skilling()) return timeAttackMultiply * 0.01f;
  return timeAttackMultiply * (maxLevel ? 0.65f : 0.9f);
}

void Cannon_Attack::OnUpdate() {
  if (!findTarget || !body) return;
  if (!action) {
    // Set before the target is tested or sought, because the reach changes between 7 and 10 units
    // as the skill starts and ends.
    findTarget->Range = range();
    if (!target || !findTarget->AcceptTarget(*target)) target = findTarget->FindNearest();
    // With no target the last point stays, and a spray fired without one still takes its distance
    // from it.
    if (engine::GameObject* aimed = target.get()) pointAttack = aimed->transform().position();
  }
  if (target)
    lookTarget = TurnOnTarget(*body, pointAttack, 10.0f, 10.0f);
  else
    TurnToHead(*body, head, 10.0f);
}

void Cannon_Attack::Attack() {
  if ((target && lookTarget) || skilling()) {
    StartRoutine(IEFire());
    // Cleared so that the next ordinary volley waits until OnUpdate has confirmed the aim again.
    lookTarget = false;
  }
}

// Uses posAttack and findTarget unchecked, relying on the test at the top of IEFire.
void Cannon_Attack::Shell(const engine::Template* source, engine::Vector3 point) {
  engine::GameObject* o = PoolingManager::GetObjectPooled(source, posAttack->position());
  if (!o) return;
  if (auto* bullet = o->GetComponent<Bullet>()) {
    bullet->layerTarget = findTarget->layerTarget;
    bullet->damager = damager();
    bullet->Fire(point);
    PlayShotSound();
  }
}

engine::Routine Cannon_Attack::IEFire() {
  if (!posAttack || !findTarget) co_return;
  action = true;
  if (skilling()) {
    // A spray: the whole volley in this frame, spread around the aimed spot.
    if (anim) anim->Play("fire");
    // The floor of 1 unit keeps the spray ahead of the muzzle when the aimed point is very near
    // the cannon. For a point 5 units away the shells go to a circle of radius 0.4 centred 5 units
    // up the barrel.
    const float distance = std::max(1.0f, engine::Vector2::Distance(transform()->position(), pointAttack));
    for (int i = 0; i < countBullet; ++i) {
      const float spread = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
      const engine::Vector3 point = posAttack->position() + posAttack->up() * distance +
                                    engine::Vector3{0.4f * std::cos(spread), 0.4f * std::sin(spread), 0.0f};
      Shell(bulletSkillSource, point);
    }
    action = false;
    co_return;
  }
  for (int i = 0; i < countBullet; ++i) {
    if (anim) anim->Play("fire");
    // The muzzle is read anew for each shell, so later shells follow the barrel as it turns.
    Shell(bulletSource, posAttack->position() + posAttack->up());
    // The wait also follows the last shell, so a volley of 3 holds the aim for about 0.6 s.
    co_await engine::Wait::Seconds(0.2f);
  }
  action = false;
}

void Cannon_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::cannon || !cannonDatabase || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::cannon);
  if (!HasLevel(cannonDatabase->countBullets, level)) return;
  countBullet = AtLevel(cannonDatabase->countBullets, level);
  maxLevel = level > 5;
  t = timeAttack();
}
