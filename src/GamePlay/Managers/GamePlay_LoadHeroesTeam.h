#pragma once
// Places the hero's saved team companions on their slots around the hero at
// the stage start: slot s at 3.6 units in the direction (s - 1) x 45 degrees.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

class GamePlay_LoadHeroesTeam : public engine::Component {
 public:
  static constexpr float kSlotDistance = 3.6f;
  static engine::Vector3 SlotOffset(int slot);

  void LoadSupport();

 public:  // hooks
  void OnStart() override { LoadSupport(); }
};
