/*
 * Turns the stage's spawn table into armed formation spawners. It creates one object per template
 * name and passes it the group's time; from then on each spawner watches the clock by itself. A
 * stage without a table gets no formations.
 */
#include "GamePlay/Managers/EnemySpawner.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/EnemyDirectionSpawner.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"

void EnemySpawner::OnStart() {
  const DataSpawnEnemies* table = ResourcesData::GetDataSpawnEnemies(GameSetup::stageSelected);
  if (!table) return;
  for (const EnemySpawnerGroup& group : table->spawnerSources) {
    for (const std::string& name : group.source) {
      const engine::Template* source = engine::Templates::Find(name);
      if (!source) {
        // One unknown name costs only its own formation; the rest of the group is still placed.
        engine::Log::Error("EnemySpawner: no formation template \"" + name + "\"");
        continue;
      }
      engine::GameObject* o = engine::Instantiate(source);
      // Spawners start disarmed, so without this call the formation would not appear.
      if (auto* spawner = o ? o->GetComponent<EnemyDirectionSpawner>() : nullptr) spawner->SetTimeSpawn(group.timeSpawn);
    }
  }
}
