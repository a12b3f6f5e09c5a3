#pragma once
// What the hero's team companions grant the hero. Only the damage resistance
// is read by the hero's damage intake; the companions' own behaviour belongs
// with the team.
#include <engine/scene/Component.h>

class Hero_TeamAbility : public engine::Component {
 public:
  float percentageDamageResistance = 0.0f;
};
