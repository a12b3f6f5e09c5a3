#pragma once
// The hard and very hard normal stages' poison pools (when the remote switch
// type_hard_mode is 1): every 5 to 10 s of game time a pool appears within 5
// across and 10 up or down of the view's centre, its damage scaled by the
// stage like the other hazards.
#include <engine/math/Vector2.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

namespace engine {
class Transform;
}

class PoisonSpawner : public engine::Component {
 public:
  const engine::Template* poisonSource = nullptr;  // scene data: carries Burn
  engine::Vector2 timeSpawns{5.0f, 10.0f};
  float damage = 0.0f;    // scene data
  float timeLife = 0.0f;  // scene data
  float range = 0.0f;     // scene data
  engine::Transform* screen = nullptr;

  // Whether the run has poison pools: normal mode, not normal difficulty, the switch at 1.
  static bool Active();
  void Spawn();

 public:  // hooks
  void OnStart() override;

 private:
  engine::Routine IESpawn();
};
