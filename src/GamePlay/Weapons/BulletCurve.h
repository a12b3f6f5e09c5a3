#pragma once
// The shell: flies a bowed path (a Bezier curve through its start, a middle
// point pushed `curve` units to the left of the flight, and its aim point),
// facing its motion, and explodes at the end of the path, hurting every
// target within Range. Contacts on the way do nothing.
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PathMovement;

class BulletCurve : public Base_FindTarget {
 public:
  Damager damager;
  float curve = 0.0f;  // > 0 bows to the left of the flight, < 0 to the right
  float Range = 0.0f;
  const engine::Template* explosiveSource = nullptr;
  float speed = 5.0f;
  PathMovement* pathMovement = nullptr;

  void Fire(engine::Vector3 point);
  void Explosive();

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
  const std::vector<engine::Vector3>& path() const { return path_; }

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::Vector3> path_;         // the mover keeps a reference to it
  std::vector<engine::GameObject*> targets_;  // reused by every explosion
};
