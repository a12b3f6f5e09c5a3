/*
 * Turns the body along a given direction and sends the movement component to a far point, where
 * arrival destroys the object through its ObjectInit.
 */
#include "GamePlay/Character/Enemy/Enemy_Motor_Direction.h"

#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/Others/PointerMovement.h"

void Enemy_Motor_Direction::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
  if (!body) body = transform();
}

void Enemy_Motor_Direction::SetDirection(engine::Vector2 direction) {
  body->right(engine::Vector3(direction));
  if (!pointerMovement) return;
  const engine::Vector3 pos = transform()->position();
  // The run is 100 units only for a direction of length 1; (0.5, 0) would end it after 50.
  const engine::Vector3 goal{pos.x + direction.x * 100.0f, pos.y + direction.y * 100.0f, pos.z};
  pointerMovement->SetDestination(goal, [this] {
    if (auto* init = GetComponent<ObjectInit>()) init->DestroyObject();
  });
}
