/*
 * Samples Bezier curves in their Bernstein form: the binomial factors are computed once per call,
 * then each sample is a weighted sum of the control points' x and y. The vector overload and
 * GetBow both end in the pointer overload, which does the work.
 */
#include "Scripts/Others/Bezier.h"

#include <array>
#include <cmath>

#include <engine/math/Vector2.h>

namespace {
float Factorial(int n) {
  float f = 1.0f;
  for (int i = 2; i <= n; ++i) f *= static_cast<float>(i);
  return f;
}
}  // namespace

std::vector<engine::Vector3> Bezier::GetBezier(const std::vector<engine::Vector3>& listPoint, float jump) {
  std::vector<engine::Vector3> out;
  GetBezier(listPoint.data(), listPoint.size(), jump, out);
  return out;
}

void Bezier::GetBezier(const engine::Vector3* listPoint, std::size_t count, float jump,
                       std::vector<engine::Vector3>& out) {
  // Cleared before the points are read, so listPoint must not point into out.
  out.clear();
  if (count < 2) return;
  // A step of 0 (a zero frame time) would never reach t = 1.
  if (!(jump >= kMinJump)) jump = kMinJump;
  // The degree of the curve, one less than the number of points.
  const int n = static_cast<int>(count) - 1;
  std::array<float, kMaxPoints> fixed{};
  std::vector<float> more;
  float* binomial = fixed.data();
  if (count > kMaxPoints) {
    more.resize(count);
    binomial = more.data();
  }
  // Three points give n = 2 and the factors 1, 2, 1.
  for (int i = 0; i <= n; ++i) binomial[static_cast<std::size_t>(i)] = Factorial(n) / (Factorial(i) * Factorial(n - i));
  const float z = listPoint[count - 1].z;
  // Ends because jump is positive by now; the negated test above also replaces a NaN. A jump of
  // 0.25 samples 0, 0.25, 0.5 and 0.75.
  for (float t = 0.0f; t < 1.0f; t += jump) {
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i <= n; ++i) {
      // At t = 0 the first weight is 1, since pow(0, 0) is 1, and the others are 0, so the curve
      // begins exactly on the first point.
      const float w = binomial[static_cast<std::size_t>(i)] * std::pow(1.0f - t, static_cast<float>(n - i)) *
                      std::pow(t, static_cast<float>(i));
      x += w * listPoint[static_cast<std::size_t>(i)].x;
      y += w * listPoint[static_cast<std::size_t>(i)].y;
    }
    out.push_back({x, y, z});
  }
}

void Bezier::GetBow(engine::Vector3 start, engine::Vector3 end, float bend, std::vector<engine::Vector3>& out) {
  // The flight turned a quarter to the left. From (0,0) to (10,0) it normalizes to (0,1), so a
  // bend of 2 puts the middle point at (5,2); the curve itself passes through (5,1), half the
  // bend.
  engine::Vector2 n{-(end.y - start.y), end.x - start.x};
  n = n.magnitude() > 1e-5f ? n.normalized() : engine::Vector2::zero();
  const engine::Vector3 middle = (start + end) * 0.5f + engine::Vector3(n) * bend;
  const engine::Vector3 points[] = {start, middle, end};
  GetBezier(points, 3, 0.01f, out);
  if (out.empty()) out.push_back(end);
}
