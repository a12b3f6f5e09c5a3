#pragma once
// Minions at a fixed pace: every timeSpawn, countSpawn of `source` at the
// boss; when the boss ends, every minion still alive ends with it.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Character/IObjectInit.h"

class Boss_Spawner : public engine::Component, public IObjectInit, public IObjectDestroyed {
 public:
  const engine::Template* source = nullptr;
  std::vector<engine::GameObject*> childs;
  int countSpawn = 3;
  float timeSpawn = 10.0f;

  void OnObjectInited() override;
  void OnObjectDestroyed() override;
  void OnEnemyDestroyed(engine::GameObject* enemy);

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IESpawn();
  std::vector<engine::GameObject*> ending_;  // the copy walked at the boss's end
};
