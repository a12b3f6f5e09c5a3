#include "GamePlay/Weapons/BulletBouncing.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Others/TargetMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void BulletBouncing::OnCreate() {
  if (!targetMovement) targetMovement = GetComponent<TargetMovement>();
  // Every jump lists the crowd around the shot, and a drone's burst keeps
  // hundreds of these in flight: room for a crowd from the start, so that a
  // new shot's lists do not grow one jump at a time in later frames.
  colliders_.reserve(kCrowd);
  candidates_.reserve(kCrowd);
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
