/*
 * Eases the drone toward its place beside the followed object.
 */
#include "GamePlay/Character/Drone/Drone_FollowHero.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

void Drone_FollowHero::OnLateUpdate() {
  engine::GameObject* followed = target.get();
  if (!followed) return;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 place = followed->transform().position() + offset;
  // The cap of 1 keeps a frame longer than 0.5 s from overshooting the place.
  transform()->position(p + (place - p) * std::min(2.0f * engine::Time::deltaTime(), 1.0f));
}
