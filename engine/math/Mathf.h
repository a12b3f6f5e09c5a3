/*
 * Stateless float helpers for clamping, blending, stepping and comparing angles.
 */
#pragma once
// Scalar helpers in the game's float convention.
#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1e-6f;

  static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Returns target itself once it is within reach, so repeated steps settle instead of swinging
  // around it: 9 towards 10 by 3 gives 10.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  // The tolerance grows with the larger magnitude but stays at 1e-6 for values below 1.
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
  }
  // Angle wrapped to (-180, 180].
  static float DeltaAngle(float current, float target) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough: 350 to 10
    // gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
};

}  // namespace engine
