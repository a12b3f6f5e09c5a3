/*
 * Reverses the part of a vector along the wall's right axis.
 */
#include "GamePlay/Maps/Wall.h"

#include <engine/scene/GameObject.h>

engine::Vector2 Wall::GetReflection(engine::Vector2 from) const {
  const engine::Vector3 r3 = transform()->right();
  const engine::Vector2 r{r3.x, r3.y};
  // With r = (1, 0), (3, 4) becomes (-3, 4).
  return from - r * (2.0f * engine::Vector2::Dot(from, r));
}
