/*
 * Centres the burst's search on this component's own position, dropping z.
 */
#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack_FindTarget.h"

#include <engine/scene/GameObject.h>

engine::Vector2 EnergyBlock_Attack_FindTarget::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}
