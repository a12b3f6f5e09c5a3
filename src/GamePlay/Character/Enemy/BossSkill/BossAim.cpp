/*
 * Gives boss attacks their aim in the x-y plane, from a hero looked up at each call. A missing
 * hero comes out as a zero direction, which the turning and angle helpers check for.
 */
#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

engine::Transform* BossAim::Hero() {
  auto* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  return hero ? &hero->transform() : nullptr;
}

engine::Vector2 BossAim::DirectionToHero(engine::Vector3 from) {
  engine::Transform* hero = Hero();
  if (!hero) return engine::Vector2::zero();
  const engine::Vector2 d = engine::Vector2(hero->position()) - engine::Vector2(from);
  // Too short a vector has no usable direction, so it counts as zero.
  return d.magnitude() > 1e-5f ? d.normalized() : engine::Vector2::zero();
}

void BossAim::TurnToHero(engine::Transform& part, engine::Vector3 center, float factor) {
  const engine::Vector2 d = DirectionToHero(center);
  if (d == engine::Vector2::zero()) return;
  const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
  // Angle 0 is the x axis, so the part's right side comes to face the hero.
  part.rotation(engine::Quaternion::Lerp(part.rotation(), engine::Quaternion::Euler(0.0f, 0.0f, angle), factor));
}

float BossAim::Alpha(engine::Vector2 d) {
  if (d == engine::Vector2::zero()) return 0.0f;
  const float unsignedAngle = engine::Vector2::Angle(engine::Vector2::up(), d);
  // Angle has no sign, so the side is taken from x: (-1, 0) gives 90 and (1, 0) gives -90.
  return -d.x >= 0.0f ? unsignedAngle : -unsignedAngle;
}

// With Alpha + 90 this points along the direction: (1, 0) gives 0 degrees and a point 20 units to
// the right.
engine::Vector3 BossAim::ShotPoint(engine::Vector3 center, float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  return {center.x + 20.0f * std::cos(r), center.y + 20.0f * std::sin(r), center.z};
}
