#pragma once
#include <cstddef>
#include <vector>

#include <engine/math/Vector3.h>

class Bezier {
 public:
  static constexpr float kMinJump = 1e-3f;
  // The curve through all the control points, sampled at t = 0, jump, 2 jump, ...
  // while t < 1 (t summed in floats; t = 1 is not sampled). Each sample takes the
  // z of the last control point. Fewer than two points give no samples; a jump
  // below kMinJump (0 from a zero frame time) is raised to it.
  static std::vector<engine::Vector3> GetBezier(const std::vector<engine::Vector3>& listPoint, float jump);
  // The same samples into `out` (cleared first; its capacity is reused), from
  // `count` control points; no other memory for up to kMaxPoints of them.
  static void GetBezier(const engine::Vector3* points, std::size_t count, float jump, std::vector<engine::Vector3>& out);
  static constexpr std::size_t kMaxPoints = 32;
  // The bowed flight of a thrown or curving shot into `out`: the quadratic
  // curve from `start` to `end` whose middle control point stands `bend`
  // units to the left of the flight's midpoint (to the right when negative;
  // on the midpoint when start and end meet), sampled every 0.01. Never
  // empty: a path that would have no samples is the end point alone.
  static void GetBow(engine::Vector3 start, engine::Vector3 end, float bend, std::vector<engine::Vector3>& out);
};
