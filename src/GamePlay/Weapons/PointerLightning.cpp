/*
 * Strikes one point with a single round of area damage, a sound and a timed switch-off.
 */
#include "GamePlay/Weapons/PointerLightning.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameExtension.h"

engine::Vector2 PointerLightning::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void PointerLightning::Fire(engine::Vector3 point) {
  const float s = Range / 2.0f;
  transform()->localScale({s, s, s});
  // The move must precede FindTargets, because posCheck reads the transform. Range must be set
  // before Fire, as it gives both the search radius and the scale: 3 gives 1.5.
  transform()->position(point);
  FindTargets(targets_);
  for (engine::GameObject* target : targets_) ShotHit::Damage(*target, damager);
  AudioManager::PlaySoundStatic("lightning_shoots");
  GameExtension::SetOff(*gameObject(), 2.0f, 0.0f);
}
