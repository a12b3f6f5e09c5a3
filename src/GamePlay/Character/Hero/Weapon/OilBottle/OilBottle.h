#pragma once
// An oil bottle: it flies at 3 units a second on a path bowed one unit to the
// left of its throw and, where the path ends, leaves a burning patch (a Burn
// area) with its hit, radius and life; the bottle itself goes back to the
// pool.
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class PathMovement;

class OilBottle : public engine::Component {
 public:
  const engine::Template* burnSource = nullptr;  // template: the patch
  Damager damager;                               // set by the weapon
  float Range = 0.0f;                            // set by the weapon
  float timeLife = 0.0f;                         // set by the weapon
  PathMovement* pathMovement = nullptr;

  void Fire(engine::Vector3 point);
  void Explosive();
  const std::vector<engine::Vector3>& path() const { return path_; }

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::Vector3> path_;  // the mover keeps a reference to it
};
