#pragma once
// The wave director. From the stage's spawn table it keeps enemies coming
// from outside the view ahead of the hero, faster and faster within each wave
// and never above the table's cap; it fires the table's one-shot batches at
// their clock times; when a wave's time is over it stages the wave's boss
// fight (warning, clock stop, fence, clearing, bosses, the field emptied,
// pickups to the hero), then starts the next wave or wins the stage. A table
// without bosses ends the stage once the first wave's time is over and the
// field is clear.
#include <string>
#include <utility>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "Scripts/Datas/SpawnEnemies/EnemySpawnAddition.h"
#include "Scripts/Datas/SpawnEnemies/EnemySpawnGroup.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine
class DataSpawnEnemies;
class Hero_Motor;

class GamePlay_SpawnEnemies : public engine::SceneSingleton<GamePlay_SpawnEnemies> {
 public:
  // The wave of the live director, 1 without one.
  static int CurrentWave();
  // A test setting: when above 0, every wave lasts this many seconds.
  static inline float testWaveDuration = 0.0f;

  engine::Ref<engine::GameObject> bossWarning;  // scene data: hides itself once shown
  engine::LayerMask layerTargetClean;           // scene data
  std::vector<engine::GameObject*> enemiesActivate;
  bool bossAction = false;
  int wave = 1;
  engine::Transform* cameraView = nullptr;
  Hero_Motor* playerMotor = nullptr;
  std::vector<EnemySpawnGroup> sourcesWaves;
  std::vector<EnemySpawnAddition> enemySpawnAdditions;
  std::vector<std::string> bosses;
  int maxWave = 0;
  float waveDuration = 300.0f;
  int maxEnemies = 0;

  int Wave() const { return wave; }
  float WaveDuration() const { return waveDuration; }
  int MaxWave() const { return maxWave; }

  // The table for the game mode (null in mode none); copied at the first frame.
  static const DataSpawnEnemies* TableForMode();
  // The wait before the next paced spawn at `clock` seconds of the stage clock.
  static float PacingWait(float clock, float duration, int wave);
  // (template name, share) drawn from the current wave's group; an empty name when nothing is chosen.
  std::pair<const std::string*, float> GetEnemy() const;
  engine::GameObject* GenerateEnemy(const std::string& source, float ratioSpawnDiamond);
  // The spawn point at the given spread (degrees) around the hero's heading.
  engine::Vector3 SpawnPoint(float spread) const;
  void ClearEnemies();
  void CollectItems();
  void Victory();
  void SpawnAddition();

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine IESpawn();
  engine::Routine IESpawnAddition(EnemySpawnAddition item);
  static float Clock();
  engine::Transform* Hero() const;

  engine::Vector3 center_;
  std::vector<engine::Collider2D*> cols_;
  std::vector<engine::GameObject*> cleared_;
};
