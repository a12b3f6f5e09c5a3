#include "GamePlay/Character/Hero/WheelMarks.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>

void WheelMarks::OnCreate() { particle = GetComponent<engine::ParticleEmitter>(); }

void WheelMarks::OnUpdate() {
  if (!particle || !head) return;
  const engine::Vector3 a = transform()->position();
  const engine::Vector3 b = head->position();
  engine::Vector2 d{b.x - a.x, b.y - a.y};
  if (d.sqrMagnitude() <= 0.0f) return;
  d = d.normalized();
  // Angle from up, positive when the direction lies clockwise of up (to the right).
  const float radians = std::atan2(d.x, d.y);
  // The emitter takes degrees; the track sprites turn the same way as the angle.
  particle->rotationMin = particle->rotationMax = radians * engine::Mathf::Rad2Deg;
}
