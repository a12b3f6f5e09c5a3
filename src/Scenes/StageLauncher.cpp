#include "Scenes/StageLauncher.h"

#include <engine/core/Log.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/Engine.h>

#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Templates/StageTemplates.h"

namespace scenes {

bool StartStage(engine::Engine& engine, int stage) {
  templates::RegisterStageTemplates();
  if (!ResourcesData::GetMapDatabase(stage)) {
    engine::Log::Error("no map for stage " + std::to_string(stage));
    return false;
  }
  if (!engine.GetSystem<engine::PhysicsSystem2D>()) engine.AddSystem<engine::PhysicsSystem2D>();
  RegisterGamePlayScene();
  GameSetup::stageSelected = stage;
  GameSetup::gameLevel = GameLevel::normal;
  GameSetup::gameMode = GameMode::normal;
  return engine.LoadSceneNow("GamePlay");
}

}  // namespace scenes
