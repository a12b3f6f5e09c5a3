/*
 * Centres the quake's search on this component's own position, dropping z.
 */
#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_FindTarget.h"

#include <engine/scene/GameObject.h>

engine::Vector2 Earthquake_FindTarget::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}
