/*
 * Connect stores the two point functions, the condition and the callback, and lays the line out at
 * once; after that every late update lays it out again. Each layout tests the condition first,
 * then derives rotation, midpoint and scale afresh from the points.
 */
#include "Scripts/Others/Line.h"

#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Transform.h>

void Line::Connect(Point from_, Point to_, Condition condition_, Callback onDisconnected_) {
  from = std::move(from_);
  to = std::move(to_);
  condition = std::move(condition_);
  onDisconnected = std::move(onDisconnected_);
  z = transform()->position().z;
  active = true;
  LayOut();
}

void Line::OnLateUpdate() { LayOut(); }

void Line::LayOut() {
  if (active && condition && !condition()) {
    if (onDisconnected) {
      // Emptied before the call, so the member no longer holds the callback while it runs.
      auto callback = std::move(onDisconnected);
      onDisconnected = nullptr;
      callback();
    }
    gameObject()->SetActive(false);
    active = false;
  }
  if (!from || !to) return;
  const engine::Vector3 a = from();
  const engine::Vector3 b = to();
  // Depth is left out: the tilt and length come from x and y alone, and the line stays at the z
  // that Connect took.
  const engine::Vector3 d{b.x - a.x, b.y - a.y, 0.0f};
  transform()->rotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), d));
  transform()->position({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, z});
  // The length is in world units: under a scaled parent (an interface
  // canvas) the own scale makes up for the parent's.
  const engine::Transform* parent = transform()->parent();
  const float parentScale = parent ? parent->lossyScale().y : 1.0f;
  const float length = d.magnitude() - 2.0f * distanceNode;
  // Points 10 apart with distanceNode 1 give a length of 8; under a parent scaled by 2 the local
  // scale is 4. A parent scale of 0 skips the division.
  transform()->localScale({1.0f, parentScale != 0.0f ? length / parentScale : length, 1.0f});
}
