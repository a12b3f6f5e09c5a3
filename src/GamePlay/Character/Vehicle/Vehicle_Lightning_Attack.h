#pragma once
// The lightning vehicle: a bolt from its mast to the target, which takes the
// hit; the bolt stays until the next pass, or goes at once when the target
// is no longer a valid one.
#include <engine/scene/Object.h>

#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"

namespace engine {
class Template;
}

class Vehicle_Lightning_Attack : public Vehicle_Attack {
 public:
  const engine::Template* lightningSource = nullptr;  // template: a Line
  engine::Transform* posAttack = nullptr;             // template
  engine::Ref<engine::GameObject> lightningObj;       // the live bolt

  void Attack(engine::GameObject& target) override;
  void Idle() override;
};
