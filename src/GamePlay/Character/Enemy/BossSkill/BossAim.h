#pragma once
// What the boss attacks share: the aimed part turning toward the live hero,
// the unit direction from the boss to the hero, and the fan angles (from the
// up axis, counter-clockwise; an offset of 90 points along the direction).
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

namespace engine {
class Transform;
}

class BossAim {
 public:
  static engine::Transform* Hero();
  // Unit x-y vector from `from` to the live hero (zero without a hero or on top of it).
  static engine::Vector2 DirectionToHero(engine::Vector3 from);
  // Turns `part` toward the hero by the factor (clamped to 1).
  static void TurnToHero(engine::Transform& part, engine::Vector3 center, float factor);
  // The signed angle in degrees from (0, 1) to d; 0 for a zero d.
  static float Alpha(engine::Vector2 d);
  // center + 20 * (cos, sin) of the angle in degrees.
  static engine::Vector3 ShotPoint(engine::Vector3 center, float degrees);
};
