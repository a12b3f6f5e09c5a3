/*
 * Lays a sprite between two points by moving, scaling and turning its transform.
 */
#include "GamePlay/Weapons/PointerConnect.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Others/GameExtension.h"

void PointerConnect::Setup(engine::Vector2 p1, engine::Vector2 p2) {
  start = p1;
  end = p2;
  transform()->position({(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f, 0.0f});
  // Points (0, 0) and (4, 0) give scale 4.
  transform()->localScale({engine::Vector2::Distance(p1, p2), 1.0f, 1.0f});
  GameExtension::LookAt(*transform(), engine::Vector3(startDirection), engine::Vector3(end));
}
