/*
 * Carries the boss fence's centre and full size as plain values.
 */
#pragma once
#include <engine/math/Vector2.h>

struct BossBarrierData {
  engine::Vector2 position;  // the fence's centre
  float width = 0.0f;
  float height = 0.0f;
};
