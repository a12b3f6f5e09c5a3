#pragma once
// A talent box: any hit opens the talent wheel once and the box goes.
#include <engine/scene/Component.h>

#include "GamePlay/Character/IDamageable.h"

class TalentSpinBox : public engine::Component, public IDamageable {
 public:
  void TakeDamage(Damager& damager) override;
  void Pick();
};
