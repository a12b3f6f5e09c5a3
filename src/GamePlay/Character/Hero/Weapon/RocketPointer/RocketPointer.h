#pragma once
// A pointer rocket of the super cannon: it flies at 6.3 units a second on a
// path bowed `curvature` units to the side of its flight, its body turned
// along the way, and the whole path follows its target's moves since the aim
// by at most one unit. At the end it bursts with its Range: every target
// within it takes its hit and an explosion as wide shows; the spent rocket
// hides and goes back to the pool two seconds later.
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PathMovement;

class RocketPointer : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;  // template
  engine::GameObject* body = nullptr;                 // template: the visible rocket
  Damager damager;                                    // set by the weapon
  float Range = 0.0f;                                 // set by the weapon
  PathMovement* pathMovement = nullptr;

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return Range; }
  // Follows `target` from where it stood at the aim, `aimedAt`.
  void Follow(engine::Vector3 aimedAt, engine::GameObject* target);
  // The target's displacement since the aim, at most one unit long (zero
  // once the target is gone).
  engine::Vector3 offset() const;
  void Fire(engine::Vector3 point, float curvature);
  void Explosive();
  void OnNext(engine::Vector3 next);
  const std::vector<engine::Vector3>& path() const { return path_; }

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::Vector3> path_;  // the mover keeps a reference to it
  std::vector<engine::GameObject*> targets_;  // reused by every burst
  engine::Vector3 aimedAt_;
  engine::Ref<engine::GameObject> target_;
};
