/*
 * Sends a bottle along a curved path and leaves a burning patch at its end. Fire() builds the path
 * from the bottle's present position and passes Explosive() along as the callback.
 */
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Others/PathMovement.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/Bezier.h"

void OilBottle::OnCreate() {
  pathMovement = GetComponent<PathMovement>();
  if (pathMovement) pathMovement->Speed = [] { return 3.0f; };
  path_.reserve(101);
}

void OilBottle::Fire(engine::Vector3 point) {
  Bezier::GetBow(transform()->position(), point, 1.0f, path_);
  if (pathMovement) pathMovement->SetPath(path_, 0.0f, [this] { Explosive(); });
}

void OilBottle::Explosive() {
  engine::GameObject* o = PoolingManager::GetObjectPooled(burnSource, transform()->position());
  if (auto* burn = o ? o->GetComponent<Burn>() : nullptr) {
    // The burn gets its damage, radius and duration before Action() starts it.
    burn->damager = damager;
    burn->Range = Range;
    burn->timeLife = timeLife;
    burn->Action();
  }
  // Runs even when no burn was obtained, so the bottle is put away either way.
  gameObject()->SetActive(false);
}
