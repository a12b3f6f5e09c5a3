/*
 * Builds a bowed path at Fire, lets PathMovement follow it and explodes when the mover reports the
 * end.
 */
#include "GamePlay/Weapons/BulletCurve.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Others/PathMovement.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/Bezier.h"

void BulletCurve::OnCreate() {
  if (!pathMovement) pathMovement = GetComponent<PathMovement>();
  if (!pathMovement) return;
  pathMovement->onNext.Add([this](engine::Vector3 next) {
    const engine::Vector3 here = transform()->position();
    // Depth is dropped so that the shell turns only in the plane, and a zero step keeps the last
    // facing.
    const engine::Vector3 d{next.x - here.x, next.y - here.y, 0.0f};
    if (d.sqrMagnitude() > 0.0f) transform()->up(d);
  });
  // The mover gets a function, not a number, so it reads the current speed whenever it asks.
  pathMovement->Speed = [this] { return speed; };
}

engine::Vector2 BulletCurve::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void BulletCurve::Fire(engine::Vector3 point) {
  Bezier::GetBow(transform()->position(), point, curve, path_);
  if (pathMovement) pathMovement->SetPath(path_, 0.0f, [this] { Explosive(); });
}

void BulletCurve::Explosive() {
  ShotHit::Explode(*this, targets_, damager, explosiveSource, Range);
  gameObject()->SetActive(false);
}
