/*
 * Turns a place in the train into a distance along the head's trail and moves the follower to that
 * point.
 */
#include "GamePlay/Character/Knot/Knot_Body.h"

#include <engine/math/Vector3.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Knot/Knot_Head.h"
#include "Scripts/Others/GameExtension.h"

void Knot_Body::SetTarget(Knot_Head* target, int index) {
  head = target;
  // With a size of 1.5, place 2 trails by 3 units.
  distance = size * static_cast<float>(index);
}

void Knot_Body::OnLateUpdate() {
  const Knot_Head* h = head.get();
  if (!h || h->points().empty()) return;
  const engine::Vector3 p = GameExtension::GetPositionAtDistance(h->points(), distance);
  const engine::Vector3 here = transform()->position();
  // A step this small gives no usable direction to face.
  if ((p - here).sqrMagnitude() < 1e-10f) return;
  if (body) GameExtension::LookAt(*body, engine::Vector3::up(), p);
  transform()->position(p);
}
