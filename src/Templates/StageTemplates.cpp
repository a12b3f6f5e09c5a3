#include "Templates/StageTemplates.h"

#include "Templates/AreaTemplates.h"
#include "Templates/DroneTemplates.h"
#include "Templates/EnemyTemplates.h"
#include "Templates/HeroDeathTemplates.h"
#include "Templates/UiTemplates.h"
#include "Templates/ShotTemplates.h"
#include "Templates/SpawnerTemplates.h"

#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/StageLayers.h"
#include "Templates/VehicleTemplates.h"

namespace templates {

void RegisterStageTemplates() {
  StageLayers::Name();
  RegisterUiTemplates();
  RegisterHeroDeathTemplates();
  RegisterHeroTemplates();
  RegisterMapTemplates();
  // Shots, then the areas (a meteor throws a fire ball), then the enemies (they leave poison).
  RegisterShotTemplates();
  RegisterAreaTemplates();
  RegisterDroneTemplates();  // they fire the shots, the areas and the talent bomb
  RegisterVehicleTemplates();
  RegisterEnemyTemplates();
  RegisterSpawnerTemplates();
  engine::Templates::Register("HeroSlowdown", [](engine::GameObject& root) {
    auto* ring = root.AddComponent<engine::SpriteRenderer>("hero_slow");
    ring->sortingOrder = 12;
    root.transform().localScale({1.6f, 1.6f, 1.0f});
  });
}

}  // namespace templates
