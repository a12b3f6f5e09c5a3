/*
 * Centres the burn's search on this component's own position, dropping z.
 */
#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_FindTarget.h"

#include <engine/scene/GameObject.h>

engine::Vector2 HellBurn_FindTarget::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}
