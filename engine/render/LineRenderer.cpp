/*
 * Stores a list of points and, in Submit, passes them to AddStrip as one draw item textured with
 * the library's white sprite. Indices from callers are checked against the list, so a bad one is
 * ignored on write and reads as a default Vector3.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Strip.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::positionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return (index >= 0 && index < positionCount()) ? points_[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::SetPositions(const Vector3* points, int count) {
  // A null pointer or a count of zero or less empties the line.
  if (!points || count <= 0) {
    points_.clear();
    return;
  }
  points_.assign(points, points + count);
}

void LineRenderer::Submit(DrawList& list, const Camera* camera) {
  // A line needs two points; with fewer, no item is opened.
  if (!camera || points_.size() < 2) return;
  const Sprite& white = SpriteLibrary::Instance().White();
  const Transform& t = *transform();
  list.BeginItem(white.texture, blendMode, sortingLayer, sortingOrder, this);
  // Points are converted as they are fetched, so local ones follow the object's current transform
  // without changing the stored list.
  auto at = [&](int i) -> Vector2 {
    const Vector3 p = points_[static_cast<std::size_t>(i)];
    return useWorldSpace ? Vector2(p) : Vector2(t.TransformPoint(p));
  };
  AddStrip(list, *camera, positionCount(), at, startWidth * widthMultiplier, endWidth * widthMultiplier,
           startColor * material.tint(), endColor * material.tint(), loop, white.u0, white.v0);
  list.EndItem();
}

}  // namespace engine
