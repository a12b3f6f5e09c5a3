#include "Scenes/StageLauncher.h"

#include <engine/core/Log.h>
#include <engine/scene/Engine.h>

#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

namespace scenes {

bool StartStage(engine::Engine& engine, int stage) {
  if (!ResourcesData::GetMapDatabase(stage)) {
    engine::Log::Error("no map for stage " + std::to_string(stage));
    return false;
  }
  RegisterGamePlayScene();
  GameSetup::stageSelected = stage;
  GameSetup::gameLevel = GameLevel::normal;
  GameSetup::gameMode = GameMode::normal;
  return engine.LoadSceneNow("GamePlay");
}

}  // namespace scenes
