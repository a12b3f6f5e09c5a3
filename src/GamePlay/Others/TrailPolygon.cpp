/*
 * Rebuilds the collider's outline from the trail's current points. Each point becomes two
 * vertices, half the end width to either side of the trail's direction there. With fewer than two
 * points the collider keeps its last outline.
 */
#include "GamePlay/Others/TrailPolygon.h"

#include <engine/physics/PolygonCollider2D.h>
#include <engine/render/TrailRenderer.h>
#include <engine/scene/GameObject.h>

void TrailPolygon::OnCreate() {
  trail = GetComponent<engine::TrailRenderer>();
  polygon = GetComponent<engine::PolygonCollider2D>();
}

void TrailPolygon::OnUpdate() {
  if (!trail || !polygon) return;
  const int n = trail->positionCount();
  if (n <= 1) return;
  points.resize(static_cast<std::size_t>(n));
  trail->GetPositions(points.data(), n);
  const std::size_t count = points.size();
  vertices_.assign(2 * count, engine::Vector2::zero());
  const float half = trail->endWidth * 0.5f;
  for (std::size_t i = 0; i < count; ++i) {
    // The last point has no next one and takes the direction of the segment before it.
    const engine::Vector3 a = i + 1 < count ? points[i] : points[i - 1];
    const engine::Vector3 b = i + 1 < count ? points[i + 1] : points[i];
    engine::Vector2 d{b.x - a.x, b.y - a.y};
    d = d.magnitude() <= 1e-5f ? engine::Vector2::zero() : d.normalized();
    const engine::Vector2 side = engine::Vector2{-d.y, d.x} * half;
    const engine::Vector2 p{points[i].x, points[i].y};
    vertices_[i] = p + side;
    // One side fills from the front and the other from the back, making a single loop: with 3
    // points, i = 0 writes slots 0 and 5, i = 2 writes 2 and 3.
    vertices_[2 * count - 1 - i] = p - side;
  }
  const engine::Vector3 own = transform()->position();
  // The vertices come straight from the trail's points, so the offset cancels the object's own
  // position.
  polygon->offset({-own.x, -own.y});
  polygon->points(vertices_);
}

void TrailPolygon::OnDisable() {
  if (trail) trail->Clear();
}
