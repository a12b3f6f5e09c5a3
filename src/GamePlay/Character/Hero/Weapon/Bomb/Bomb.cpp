/*
 * Takes a bomb through flight, watch, roll and blast. Fire and IECheck each hand the next stage to
 * PointerMovement as a callback, so the watch begins after the landing and the blast after the
 * roll. Explosive ends the bomb by deactivating its object.
 */
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Character/IDamageable.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/PointerMovement.h"

void Bomb::OnCreate() { pointerMovement = GetComponent<PointerMovement>(); }

engine::Vector2 Bomb::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Bomb::Fire(engine::Vector3 point) {
  if (body) body->SetActive(false);
  if (!pointerMovement) return;
  pointerMovement->SetDestination(point, [this] {
    if (body) body->SetActive(true);
    StartRoutine(IECheck());
  });
}

engine::Routine Bomb::IECheck() {
  // The first sighting ends the loop, so only one roll is ordered. The look comes before the wait,
  // so a target already near the landing point is seen without a second's delay.
  for (;;) {
    engine::Scene* scene = gameObject()->scene();
    engine::Collider2D* seen =
        scene ? scene->Extension<engine::PhysicsWorld2D>().OverlapCircle(posCheck(), rangeCheck, layerTarget) : nullptr;
    if (seen) {
      // It rolls to where the target stood now, not after it.
      pointerMovement->SetDestination(seen->gameObject()->transform().position(), [this] { Explosive(); });
      co_return;
    }
    co_await engine::Wait::Seconds(1.0f);
  }
}

void Bomb::Explosive() {
  FindTargets(hits_);
  for (engine::GameObject* o : hits_)
    if (auto* target = o->GetComponent<IDamageable>()) {
      Damager hit = damager;  // each target its own copy
      target->TakeDamage(hit);
    }
  // The effect is scaled by the same Range that FindTargets searched with, so what is shown
  // matches what was hit.
  if (engine::GameObject* effect = PoolingManager::GetObjectPooled(explosiveSource, transform()->position()))
    effect->transform().localScale({Range, Range, Range});
  gameObject()->SetActive(false);
}
