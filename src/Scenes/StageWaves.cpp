/*
 * Creates the wave director and, as its child, the boss warning banner, then hands the banner to
 * the director. The scene argument is not needed, because the objects are made through
 * GameObject::Create.
 */
#include "Scenes/StageWaves.h"

#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/UIs/WarningScreen.h"

namespace scenes {

void SetupWaves(engine::Scene&) {
  auto* root = engine::GameObject::Create("SpawnEnemies");
  auto* banner = engine::GameObject::Create("BossWarning", &root->transform());
  banner->AddComponent<WarningScreen>()->time = 3.0f;
  // The banner starts hidden, and the director holds the pointer through which it can be shown.
  banner->SetActive(false);
  auto* director = root->AddComponent<GamePlay_SpawnEnemies>();
  director->bossWarning = banner;
  // One mask joins the three layers, so enemies on the immunity layer are covered as well as
  // ordinary ones.
  director->layerTargetClean =
      engine::LayerMask::Of(StageLayers::Enemy) | engine::LayerMask::Of(StageLayers::ImmunityEnemy) |
      engine::LayerMask::Of(StageLayers::EnemyShot);
}

}  // namespace scenes
