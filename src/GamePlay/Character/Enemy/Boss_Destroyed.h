#pragma once
// The death of a boss: its wreck (180 s) and its pickups at the moment of the
// knock-down, then the enemy death.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"

class Boss_Controller;

class Boss_Destroyed : public Enemy_Destroyed {
 public:
  const engine::Template* wreckSource = nullptr;
  std::vector<const engine::Template*> itemSources;
  std::vector<const engine::Template*> itemSourcesLast;
  Boss_Controller* controller = nullptr;

  bool isLastBoss() const;
  void SpawnItems();

 public:  // hooks
  void OnCreate() override;

 protected:
  engine::Routine IEDestroyed() override;
};
