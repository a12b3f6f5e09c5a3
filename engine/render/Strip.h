#pragma once
// A ribbon through a polyline, for lines and trails: a quad per segment with
// mitred joins (the mitre is limited to twice the half width at sharp turns).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

// Appends the ribbon as the current item's geometry. `at(i)` gives point i in
// world space; width and colour run from the first point's to the last's by
// the point's fraction along the list (index / (count - 1)).
template <typename PointAt>
void AddStrip(DrawList& list, const Camera& camera, int count, PointAt at, float startWidth, float endWidth,
              Color startColor, Color endColor, bool loop, float u, float v) {
  if (count < 2) return;
  const int n = count;
  std::uint32_t firstPair = 0, prevPair = 0;
  for (int i = 0; i < n; ++i) {
    const Vector2 p = at(i);
    Vector2 prev, next;
    if (loop) {
      prev = at((i + n - 1) % n);
      next = at((i + 1) % n);
    } else {
      prev = i > 0 ? at(i - 1) : p;
      next = i + 1 < n ? at(i + 1) : p;
    }
    const Vector2 dIn = (p - prev).normalized(), dOut = (next - p).normalized();
    Vector2 tangent = (dIn + dOut).normalized();
    if (tangent == Vector2{}) tangent = dOut == Vector2{} ? dIn : dOut;
    Vector2 normal = Vector2::Perpendicular(tangent);
    const Vector2 segNormal = Vector2::Perpendicular(dOut == Vector2{} ? dIn : dOut);
    const float cosHalf = Vector2::Dot(normal, segNormal);
    const float miter = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f * miter;
    const VertexColor c = VertexColor::From(Color::Lerp(startColor, endColor, t));
    const std::uint32_t a = list.AddVertex(camera.WorldToTarget(p + normal * half), u, v, c);
    list.AddVertex(camera.WorldToTarget(p - normal * half), u, v, c);
    if (i == 0) firstPair = a;
    else {
      list.AddTriangle(prevPair, prevPair + 1, a + 1);
      list.AddTriangle(prevPair, a + 1, a);
    }
    prevPair = a;
  }
  if (loop) {
    list.AddTriangle(prevPair, prevPair + 1, firstPair + 1);
    list.AddTriangle(prevPair, firstPair + 1, firstPair);
  }
}

}  // namespace engine
