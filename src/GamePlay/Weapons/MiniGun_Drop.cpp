/*
 * Answers the "OnDrop" animation event with one explosion around the gun.
 */
#include "GamePlay/Weapons/MiniGun_Drop.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"

engine::Vector2 MiniGun_Drop::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

// The effect scale of 3 matches range(), so change both together.
void MiniGun_Drop::OnDrop() { ShotHit::Explode(*this, targets_, damager, explosiveSource, 3.0f); }

bool MiniGun_Drop::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  if (name != "OnDrop") return false;
  OnDrop();
  return true;
}
