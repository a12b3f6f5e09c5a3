#include "GamePlay/Weapons/LaserReflection.h"

#include <engine/math/Quaternion.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/EdgeCollider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Maps/Wall.h"
#include "GamePlay/Weapons/ShotHit.h"

void LaserReflection::Setup(engine::Vector2 direction) {
  if (lineHint) lineHint->enabled(true);
  if (line) line->enabled(false);
  if (col) col->enabled(false);
  points.clear();
  pointsV2.clear();
  const engine::Vector3 start = transform()->position();
  points.push_back(start);
  pointsV2.push_back({start.x, start.y});
  auto& world = gameObject()->scene()->Extension<engine::PhysicsWorld2D>();
  for (int i = 0; i <= countReflect; ++i) {
    const engine::Vector2 from = pointsV2.back() + direction * 0.1f;
    const engine::RaycastHit2D hit = world.Raycast(from, direction, 1000.0f, layerBlock);
    const Wall* wall = hit ? hit.collider->gameObject()->GetComponent<Wall>() : nullptr;
    // A miss or a blocker that is not a wall would give the same cast again
    // and again: the path ends at the last wall point.
    if (!wall) break;
    points.push_back({hit.point.x, hit.point.y, 0.0f});
    pointsV2.push_back(hit.point);
    // Mirrored at the surface it meets, whatever way the wall is turned.
    direction = direction - hit.normal * (2.0f * engine::Vector2::Dot(direction, hit.normal));
  }
  if (points.size() < 2) return;
  if (lineHint) lineHint->SetPositions(points);
  if (line) line->SetPositions(points);
  if (col) col->points(pointsV2);
}

void LaserReflection::Fire() {
  if (lineHint) lineHint->enabled(false);
  if (line) line->enabled(true);
  if (col) {
    // The collider's points are world positions.
    transform()->rotation(engine::Quaternion::identity());
    const engine::Vector3 p = transform()->position();
    col->offset({-p.x, -p.y});
    col->enabled(true);
  }
  // A beam fired again (or taken from the pool again) within 4 s must not be
  // switched off by the earlier firing's timer.
  CancelInvoke("TurnOff");
  Invoke("TurnOff", 4.0f, [this] { TurnOff(); });
}

void LaserReflection::TurnOff() {
  if (lineHint) lineHint->enabled(false);
  if (line) line->enabled(false);
  if (col) col->enabled(false);
}

void LaserReflection::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!col || !col->enabled() || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
}
