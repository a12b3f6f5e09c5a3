#pragma once
// Brings a knocked-down team companion back after timeReborn game seconds, at
// full health and at its place, then returns to the pool. The wait runs here,
// not on the companion, which is inactive meanwhile.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class HeroAutoReborner : public engine::Component {
 public:
  float timeReborn = 12.0f;

  void Action(engine::GameObject& target);
  engine::Routine IEAction(engine::Ref<engine::GameObject> target);
};
