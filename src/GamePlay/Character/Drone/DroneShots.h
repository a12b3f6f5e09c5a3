#pragma once
// How the drones launch what they fire: a shot or area of a template taken
// from the scene's pool at a point, as its component.
#include <engine/math/Vector3.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "Scripts/ObjectPooling/PoolingManager.h"

class DroneShots {
 public:
  // Null (and nothing left active) when the template is missing or has no T.
  template <typename T>
  static T* Take(const engine::Template* source, engine::Vector3 at) {
    engine::GameObject* o = source ? PoolingManager::GetObjectPooled(source, at) : nullptr;
    if (!o) return nullptr;
    T* shot = o->GetComponent<T>();
    if (!shot) o->SetActive(false);
    return shot;
  }
};
