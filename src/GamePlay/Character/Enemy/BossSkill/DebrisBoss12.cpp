/*
 * Drives a turret through flight, bursts and recall. Fire() sends it to a point, and arrival calls
 * Action(), which starts the burst routine. That routine only plays animator states; the bullets
 * come from the clip's "attack" event, which reaches Shoot() through the event catcher. Return()
 * cuts the routines short and sends the turret back to its master, where it is switched off. The
 * damager and layerTarget fields serve both the bullets and the contact damage.
 */
#include "GamePlay/Character/Enemy/BossSkill/DebrisBoss12.h"

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AnimatorEventCatcher.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/PointerMovement.h"

void DebrisBoss12::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
  // The lookups fill only the references left null, so those assigned beforehand are kept.
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void DebrisBoss12::OnStart() {
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

void DebrisBoss12::Play(const char* state) {
  if (anim) anim->Play(state);
}

void DebrisBoss12::Fire(engine::Vector3 point) {
  GameExtension::LookAt(*transform(), engine::Vector3::up(), point);
  // The burst routine hangs on the arrival callback: without a pointerMovement, Fire() turns the
  // turret but starts no bursts.
  if (pointerMovement) pointerMovement->SetDestination(point, [this] { Action(); });
}

void DebrisBoss12::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
}

engine::Routine DebrisBoss12::IEAction() {
  co_await engine::Wait::Seconds(1.0f);
  for (int i = 0; i < 3; ++i) {
    // Awaiting the burst makes the 3 s pause begin after "disappear". A burst lasts 0.4 + 3 x 0.25
    // = 1.15 s, so bursts start 1, 5.15 and 9.3 s after arrival.
    co_await StartRoutine(IEFire());
    co_await engine::Wait::Seconds(3.0f);
  }
}

engine::Routine DebrisBoss12::IEFire() {
  if (engine::Transform* hero = BossAim::Hero()) {
    // The down axis at the hero.
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 h = hero->position();
    // The up axis is aimed at the hero's mirror image through the turret: from (0, 0) with the
    // hero at (3, 1) that is (-3, -1), which leaves the down axis on the hero. It is set once per
    // burst, so the three shots are not re-aimed.
    GameExtension::LookAt(*transform(), engine::Vector3::up(), {2.0f * p.x - h.x, 2.0f * p.y - h.y, p.z});
  }
  Play("appear");
  co_await engine::Wait::Seconds(0.4f);
  for (int i = 0; i < 3; ++i) {
    Play("attack");
    co_await engine::Wait::Seconds(0.25f);
  }
  Play("disappear");
}

void DebrisBoss12::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "attack") Shoot();
}

void DebrisBoss12::Shoot() {
  const engine::Vector3 muzzle = posAttack ? posAttack->position() : transform()->position();
  engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle);
  auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
  if (!bullet) return;
  // Counted only once a Bullet is in hand; OnEnable sets the count back to zero.
  ++shots_;
  bullet->damager = damager;
  bullet->layerTarget = layerTarget;
  const engine::Vector3 c = transform()->position();
  // The shot follows the muzzle's up axis, so its direction depends on how posAttack is mounted on
  // the turned turret.
  const engine::Vector3 up = posAttack ? posAttack->up() : transform()->up();
  bullet->Fire({c.x + 20.0f * up.x, c.y + 20.0f * up.y, c.z});
}

void DebrisBoss12::OnTriggerStay2D(engine::Collider2D& other) {
  // Contact does nothing while the game is paused with a time scale of 0, or for colliders outside
  // layerTarget.
  if (engine::Time::timeScale() == 0.0f || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
}

void DebrisBoss12::Return() {
  // Ends the pending bursts, so no new attack state is started on the way back.
  StopAllRoutines();
  engine::GameObject* boss = master.get();
  if (!boss) {
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 b = boss->transform().position();
  GameExtension::LookAt(*transform(), engine::Vector3::up(), {2.0f * p.x - b.x, 2.0f * p.y - b.y, p.z});
  // The boss's position is read once, at the recall; the flight ends there even if the boss walks
  // on.
  if (pointerMovement) pointerMovement->SetDestination(b, [this] { gameObject()->SetActive(false); });
}
