/*
 * Centres the ring's search on this finder's own x and y.
 */
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill_FindTarget.h"

#include <engine/scene/Transform.h>

engine::Vector2 Fronzy_Skill_FindTarget::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}
