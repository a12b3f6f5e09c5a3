#pragma once
// The lightning's finder: targets within 10 of the weapon itself that are
// also inside the world camera's view (strictly: one on the view's edge is
// out).
#include "GamePlay/Character/Base_FindTarget.h"

namespace engine {
class Camera;
}

class Lightning_FindTarget : public Base_FindTarget {
 public:
  engine::Camera* camView = nullptr;  // the world camera, found at the start

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return 10.0f; }
  bool AcceptTarget(const engine::GameObject& target) const override;
  bool IsInScreen(engine::Vector3 pos) const;

 public:  // hooks
  void OnStart() override;
};
