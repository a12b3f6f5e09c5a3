#include "GamePlay/Weapons/BulletBouncing.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Others/TargetMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void BulletBouncing::OnCreate() {
  if (!targetMovement) targetMovement = GetComponent<TargetMovement>();
}

engine::Vector2 BulletBouncing::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void BulletBouncing::Fire(engine::GameObject* target, int spread) {
  target_ = target;
  spread_ = spread;
  if (!target || !targetMovement) {
    gameObject()->SetActive(false);
    return;
  }
  targetMovement->SetTarget(&target->transform(), [this] { Arrive(); });
}

void BulletBouncing::Arrive() {
  engine::GameObject* hit = target_.get();
  if (hit) ShotHit::Damage(*hit, damager);
  if (--spread_ <= 0 || !gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(false);
    return;
  }
  FindTargets(candidates_);
  for (engine::GameObject* next : candidates_) {
    if (next == hit) continue;
    Fire(next, spread_);
    return;
  }
  gameObject()->SetActive(false);
}
