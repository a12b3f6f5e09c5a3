#pragma once
// A formation spawner: disarmed when made; once armed with a clock time it
// fires once, when the stage clock's total seconds first exceed that time
// (checked at each clock notification, which comes every game second even
// while the clock stands still in a boss fight). Firing shows an edge
// warning on the side the formation comes from, waits 3 s of game time,
// hides it and sends one straight-line enemy per child node: from 20 units
// behind the view's centre along the child's up axis (the child's offset
// from the spawner kept), running along that axis.
#include <cstdint>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

namespace engine {
class Camera;
}

class EnemyDirectionSpawner : public engine::Component {
 public:
  const engine::Template* enemySource = nullptr;  // template: carries Enemy_Motor_Direction
  engine::Camera* cameraView = nullptr;
  engine::Ref<engine::GameObject> warningObj;
  float timeSpawn = 0.0f;
  bool spawned = true;

  void SetTimeSpawn(float time);

 public:  // hooks
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnTimeChanged();
  engine::Routine IESpawn();
  void ShowWarning();
  void HideWarning();
  void Spawn();

  std::uint64_t listener_ = 0;  // 0: not listening
};
