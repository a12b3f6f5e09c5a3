#include "GamePlay/Weapons/Laser.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Laser::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, other.transform()->position());
}
