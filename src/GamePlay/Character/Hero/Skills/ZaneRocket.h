#pragma once
// One of Zane's rockets: it falls onto its aim point and there hurts what
// stands within 1, with a blast.
#include <functional>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

namespace engine {
class Template;
}
class PointerMovement;

class ZaneRocket : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;  // template
  Damager damager;                                    // set by the skill before the shot
  PointerMovement* pointerMovement = nullptr;

  engine::Vector2 posCheck() const override { return transform()->position(); }
  float range() const override { return 1.0f; }
  // Flies to `position` at `speed`; `explosive` runs at the impact when given.
  void Fire(engine::Vector3 position, float speed, std::function<void()> explosive = {});

 public:  // hooks
  void OnCreate() override;

 private:
  void Impact();
  std::function<void()> explosive_;
};
