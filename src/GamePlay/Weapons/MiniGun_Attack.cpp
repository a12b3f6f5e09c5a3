/*
 * Aims a turning body at a target and fires pooled bullets at it. OnUpdate chooses the target and
 * sets lookTarget, while the IEAttack routine reads both at its own pace and calls Shoot.
 * OnObjectInited resets that shared state and must run at each new use to start the firing loop.
 */
#include "GamePlay/Weapons/MiniGun_Attack.h"

#include <algorithm>

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

engine::Vector2 MiniGun_Attack::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void MiniGun_Attack::OnObjectInited() {
  target = nullptr;
  lookTarget = false;
  // IEAttack never ends by itself, so without this a second initialisation would leave two loops
  // firing at once.
  StopAllRoutines();
  StartRoutine(IEAttack());
}

engine::Routine MiniGun_Attack::IEAttack() {
  co_await engine::Wait::Seconds(1.2f);
  for (;;) {
    engine::GameObject* aim = target.get();
    // Both are tested because lookTarget keeps its last value when the target is lost.
    if (aim && lookTarget) Shoot(*aim);
    co_await engine::Wait::Seconds(0.1f);
  }
}

void MiniGun_Attack::Shoot(engine::GameObject& aim) {
  // The recoil must not cut a fading gun's "Hide" short: its end puts the gun
  // away, and a gun hiding while it fires would otherwise stand for ever.
  if (anim && !anim->IsInState("Hide")) anim->Play("attack");
  const engine::Vector3 muzzle = posAttack ? posAttack->position() : transform()->position();
  engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle);
  auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
  if (!bullet) return;
  // The bullet gets its damager and layers before Fire sends it off.
  bullet->damager = damager;
  bullet->layerTarget = layerTarget;
  bullet->Fire(aim.transform().position());
}

void MiniGun_Attack::OnUpdate() {
  engine::GameObject* current = target.get();
  if (!current || !AcceptTarget(*current)) {
    current = FindTarget();
    target = current;
  }
  // Without a bodyRotate, lookTarget is never raised here and the gun holds its fire.
  if (!current || !bodyRotate) return;
  const engine::Vector3 t = current->transform().position();
  const engine::Vector2 self = posCheck();
  engine::Vector2 d{t.x - self.x, t.y - self.y};
  d = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
  const engine::Quaternion desired = engine::Quaternion::LookUpAt(d);
  // The factor is a share of the remaining turn: at 0.02 s per frame it is 0.2, and from 0.1 s on
  // the cap of 1 completes the turn without overshooting.
  const engine::Quaternion turned =
      engine::Quaternion::Slerp(bodyRotate->rotation(), desired, std::min(engine::Time::deltaTime() * 10.0f, 1.0f));
  bodyRotate->rotation(turned);
  // Measured after this frame's turn: 12 degrees off at a factor of 0.2 leaves 9.6, which counts
  // as on target.
  lookTarget = engine::Quaternion::Angle(desired, turned) < 10.0f;
}
