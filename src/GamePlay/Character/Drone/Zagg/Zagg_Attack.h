#pragma once
// Zagg fires a shell at the place of its target; the shell breaks into bombs there.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Zagg_Attack : public Drone_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a ZaggBoom shell

  void Attack(engine::GameObject& aim) override;
};
