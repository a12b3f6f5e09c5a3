#pragma once
// Places the stage's vehicles on its child spawn points: one every timeLoad
// seconds on the free point nearest to the hero, a random kind each time, at
// most 30 between two resets. A reset (Init, also at a hero change) takes the
// waiting vehicles away and frees every point; collected ones stay in the train.
#include <vector>

#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

namespace engine {
class Template;
}

class VehicleSpawner : public engine::SceneSingleton<VehicleSpawner> {
 public:
  static constexpr int kMaxPerInit = 30;

  std::vector<const engine::Template*> vehiclesSource;
  std::vector<engine::GameObject*> childs;    // the points still free
  int max = 0;
  std::vector<engine::GameObject*> vehicles;  // placed and not yet collected

  // 6 s in normal stages 1 to 3, else 18 s.
  static float timeLoad();

  void Init();
  void AddVehicle(engine::GameObject* vehicle) { vehicles.push_back(vehicle); }
  void RemoveVehicle(engine::GameObject* vehicle);

 public:  // hooks
  void OnStart() override;

 private:
  engine::Routine IESpawn();
  void SpawnOne();
};
