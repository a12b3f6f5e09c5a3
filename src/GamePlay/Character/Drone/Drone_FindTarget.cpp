/*
 * Searches around the drone's own x and y, leaving depth out.
 */
#include "GamePlay/Character/Drone/Drone_FindTarget.h"

#include <engine/scene/Transform.h>

engine::Vector2 Drone_FindTarget::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}
