#pragma once
// The one random source of the game. Every draw goes through it, so a run with
// a given seed and the same inputs is repeatable. xoshiro256** underneath, so
// the sequence does not depend on the standard library's distributions.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static std::uint64_t Seed();

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float value();
  // A point inside the unit circle (uniform over its area).
  static Vector2 insideUnitCircle();
  // A point on the unit circle.
  static Vector2 onUnitCircle();
  static std::uint64_t NextU64();
};

}  // namespace engine
