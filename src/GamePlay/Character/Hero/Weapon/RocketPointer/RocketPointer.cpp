#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Others/PathMovement.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/Bezier.h"
#include "Scripts/Others/GameExtension.h"

void RocketPointer::OnCreate() {
  pathMovement = GetComponent<PathMovement>();
  path_.reserve(101);
  if (!pathMovement) return;
  pathMovement->Speed = [] { return 6.3f; };
  pathMovement->onNext.Add([this](engine::Vector3 next) { OnNext(next); });
}

void RocketPointer::Follow(engine::Vector3 aimedAt, engine::GameObject* target) {
  aimedAt_ = aimedAt;
  target_ = target;
}

engine::Vector3 RocketPointer::offset() const {
  const engine::GameObject* target = target_.get();
  if (!target) return engine::Vector3::zero();
  engine::Vector3 d = target->transform().position() - aimedAt_;
  const float length = d.magnitude();
  if (length > 1.0f) d = d * (1.0f / length);
  return d;
}

void RocketPointer::Fire(engine::Vector3 point, float curvature) {
  if (body) body->SetActive(true);
  Bezier::GetBow(transform()->position(), point, curvature, path_);
  if (!pathMovement) return;
  // The offset first: the path's first step already follows the target.
  pathMovement->offset = [this] { return offset(); };
  pathMovement->SetPath(path_, 0.0f, [this] { Explosive(); });
}

void RocketPointer::OnNext(engine::Vector3 next) {
  if (body) GameExtension::LookAt(body->transform(), engine::Vector3::down(), next);
}

void RocketPointer::Explosive() {
  ShotHit::Explode(*this, targets_, damager, explosiveSource, Range);
  // Nothing here culls by depth: the spent rocket is hidden, not only moved
  // away, while it waits out its two seconds.
  if (body) body->SetActive(false);
  GameExtension::SetOff(*gameObject(), 2.0f, -1000.0f);
}
