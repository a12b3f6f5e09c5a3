/*
 * Lays out one "Hazards" tree at scene build time: a root object with a child for the formation
 * warnings and one for each kind of spawner. Nothing is spawned here. The spawners receive their
 * templates and numbers as plain field writes, and whatever happens later is up to the components.
 * The hostage spots are ordinary child objects, so moving the spawner would move them with it.
 */
#include "Scenes/StageHazards.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hostage/HostageFlag.h"
#include "GamePlay/Character/Hostage/HostageSpawner.h"
#include "GamePlay/Managers/BubbleSpawner.h"
#include "GamePlay/Managers/EnemySpawner.h"
#include "GamePlay/Managers/PoisonSpawner.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Managers/WarningManager.h"

namespace scenes {

void SetupHazards() {
  auto* root = engine::GameObject::Create("Hazards");
  auto* warnings = engine::GameObject::Create("WarningManager", &root->transform());
  // The markers get their own child on the UI layer, so the manager's object keeps its own layer
  // while what is parented here sits with the interface.
  auto* markers = engine::GameObject::Create("Warnings", &warnings->transform());
  markers->layer(StageLayers::UI);
  auto* manager = warnings->AddComponent<WarningManager>();
  manager->parent = &markers->transform();
  manager->warningSource = engine::Templates::Find("Warning_Formation");
  engine::GameObject::Create("EnemySpawner", &root->transform())->AddComponent<EnemySpawner>();
  // A pool of 20 per tick at stage 1 takes a fifth of a fresh hero's health in a second.
  auto* poison = engine::GameObject::Create("PoisonSpawner", &root->transform())->AddComponent<PoisonSpawner>();
  poison->poisonSource = engine::Templates::Find("Poison");
  poison->damage = 20.0f;
  poison->timeLife = 6.0f;
  poison->range = 1.0f;
  engine::GameObject::Create("BubbleSpawner", &root->transform())->AddComponent<BubbleSpawner>()->bubbleSource =
      engine::Templates::Find("BubbleAttacker");
  // The hostages' spots, inside the smallest map (56 by 40 around the origin).
  auto* hostages = engine::GameObject::Create("HostageSpawner", &root->transform());
  hostages->AddComponent<HostageSpawner>()->hostageSource = engine::Templates::Find("Hostage");
  // The map reaches 28 units sideways and 20 up and down from the origin, so the outermost spots,
  // at 18 and 14, keep 10 and 6 units clear of its edges. A new spot must stay within the same
  // bounds.
  const engine::Vector3 spots[] = {{-18, 12, 0}, {0, 14, 0}, {18, 12, 0}, {-18, -12, 0}, {0, -14, 0}, {18, -12, 0}, {10, 0, 0}};
  for (const engine::Vector3& at : spots) {
    auto* spot = engine::GameObject::Create("HostageFlag", &hostages->transform());
    spot->transform().localPosition(at);
    spot->AddComponent<HostageFlag>();
  }
}

}  // namespace scenes
