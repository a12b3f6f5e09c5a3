/*
 * Runs a gun through aiming, firing and reloading. OnUpdate() advances a reload, keeps or replaces
 * the target and turns the body; Attack() fires once the body is on target and takes a round from
 * countFire. The last round starts the reload, which StepReload() carries on each frame until
 * Reload() fills the magazine. The derived gun supplies the finder, the muzzles and the record's
 * arrays.
 */
#include "GamePlay/Character/Hero/Weapon/Magazine/Magazine_Attack.h"

#include <cmath>

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/UIs/LoaderBar.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

namespace {
engine::Vector2 Flat(const engine::Transform& t) {
  const engine::Vector3 p = t.position();
  return {p.x, p.y};
}
}  // namespace

void Magazine_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  // The first entries serve until a talent event brings a level. The derived gun has to set both
  // array pointers before this runs, or the defaults of ratio 1 and one round stay.
  if (ratioDamages_ && !ratioDamages_->empty()) ratioDamage = ratioDamages_->front();
  if (counts_ && !counts_->empty()) maxFire = counts_->front();
}

void Magazine_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
}

float Magazine_Attack::timeAttack() const { return timeAttackMultiply * timeLoad_; }

void Magazine_Attack::OnObjectInited() {
  Weapon_Attack::OnObjectInited();
  // countFire is 0 up to here, which makes active() false; this gives the gun its first full
  // magazine.
  Reload();
}

void Magazine_Attack::CountFire(int value) {
  countFire = value;
  // The bar shows the share of rounds left, 0.75 for 3 of 4; a maxFire of 0 shows it empty instead
  // of dividing by zero.
  if (loader) loader->fillAmount(maxFire > 0 ? static_cast<float>(countFire) / static_cast<float>(maxFire) : 0.0f);
}

void Magazine_Attack::Reload() {
  reloading_ = false;
  CountFire(maxFire);
  if (loader) loader->color(engine::Color{1, 0, 0, 1});
}

void Magazine_Attack::OnUpdate() {
  if (reloading_) StepReload();
  if (!finder_ || !bodyRotate) return;
  // A target is kept for as long as it is acceptable, so the gun doesn't swing away when another
  // enemy comes nearer.
  if (!target || !finder_->AcceptTarget(*target)) target = finder_->FindTarget();
  if (engine::GameObject* aimed = target.get()) {
    const engine::Quaternion aim = AimRotation(Flat(*transform()), Flat(aimed->transform()), forwardDown_);
    // On target is judged before this frame's turn.
    lookTarget = AimAngle(bodyRotate->rotation(), aim) < 20.0f;
    TurnToward(*bodyRotate, aim, 10.0f);
  } else {
    // With no target the body eases back to its rest pose. The factor is capped at 1, so a frame
    // longer than 0.1 s lands on that pose.
    bodyRotate->localRotation(engine::Quaternion::Lerp(bodyRotate->localRotation(), engine::Quaternion::identity(),
                                                       std::fmin(1.0f, 10.0f * engine::Time::deltaTime())));
  }
}

void Magazine_Attack::Attack() {
  engine::GameObject* aimed = target.get();
  // lookTarget keeps its last value when the target is lost, so the target is tested as well. A
  // refused shot costs no round.
  if (!aimed || !lookTarget) return;
  if (anim) anim->Play("attack");
  // Read once, so the bullets from all muzzles are sent to the same point.
  const engine::Vector3 point = aimed->transform().position();
  for (engine::Transform* muzzle : muzzles_) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle->position());
    if (!o) continue;
    if (auto* bullet = o->GetComponent<Bullet>()) {
      bullet->damager = damager();
      bullet->layerTarget = finder_->layerTarget;
      bullet->Fire(point);
      PlayShotSound();
    }
  }
  // One round per shot, whatever the number of muzzles.
  CountFire(CountFire() - 1);
  if (countFire <= 0) {
    // The reload: the bar turns white and fills over timeReload; its first
    // step belongs to this frame.
    if (loader) loader->color(engine::Color{1, 1, 1, 1});
    reloading_ = true;
    reloadLeft_ = timeReload;
    StepReload();
  }
}

void Magazine_Attack::StepReload() {
  // The bar is drawn before the frame's time is taken off, so it starts at 0 and stands at 0.75
  // with 1 s of 4 left. The first step that finds no time left refills the magazine.
  if (reloadLeft_ > 0.0f) {
    if (loader) loader->fillAmount(1.0f - reloadLeft_ / timeReload);
    reloadLeft_ -= engine::Time::deltaTime();
  } else {
    Reload();
  }
}

void Magazine_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != talent_ || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(talent_);
  if (!counts_ || !ratioDamages_ || !HasLevel(*counts_, level) || !HasLevel(*ratioDamages_, level)) return;
  maxFire = AtLevel(*counts_, level);
  ratioDamage = AtLevel(*ratioDamages_, level);
  ResetAttack();
}
