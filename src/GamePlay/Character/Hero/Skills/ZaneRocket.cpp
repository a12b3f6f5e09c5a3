/*
 * Flies a pooled rocket to a point and settles everything on arrival. Fire stores the callback and
 * sets the course; PointerMovement calls Impact, which deals the damage, runs the callback, shows
 * the blast and switches the rocket off.
 */
#include "GamePlay/Character/Hero/Skills/ZaneRocket.h"

#include "GamePlay/Character/IDamageable.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/PointerMovement.h"

void ZaneRocket::OnCreate() { pointerMovement = GetComponent<PointerMovement>(); }

void ZaneRocket::Fire(engine::Vector3 position, float speed, std::function<void()> explosive) {
  // Replaces the callback of the rocket's previous flight, even with an empty one, before Impact
  // can run.
  explosive_ = std::move(explosive);
  GameExtension::LookAt(*transform(), engine::Vector3::down(), position);
  if (!pointerMovement) return;
  pointerMovement->speed = speed;
  pointerMovement->SetDestination(position, [this] { Impact(); });
}

void ZaneRocket::Impact() {
  FindTargets(found_);
  for (engine::GameObject* o : found_)
    if (auto* target = o->GetComponent<IDamageable>()) target->TakeDamage(damager);
  if (explosive_) explosive_();
  // The blast is scaled by the same range that chose the targets.
  if (explosiveSource)
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform()->position()))
      blast->transform().localScale({range(), range(), range()});
  gameObject()->SetActive(false);
  AudioManager::PlaySoundStatic("explosive");
}
