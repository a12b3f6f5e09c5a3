/*
 * Puts the chosen stage into GameSetup's static fields, checks that it can be built, then
 * registers and loads the gameplay scene. The check takes no arguments and reads the same static
 * fields, so they must be written before it runs. Its answer is a text, where empty means no
 * problem was found, and the first failed check decides the wording.
 */
#include "Scenes/StageLauncher.h"

#include <engine/core/Log.h>
#include <engine/scene/Engine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

namespace scenes {

std::string StageBuildProblem() {
  const int stage = GameSetup::stageSelected;
  // Modes other than normal skip this check and go on to the hero and spawn table checks.
  if (GameSetup::gameMode == GameMode::normal && !ResourcesData::GetMapDatabase(stage))
    return "no map for stage " + std::to_string(stage);
  const HeroID hero = GameSetup::heroSelected();
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(hero);
  if (!record) return "no hero record for " + ToString(hero);
  if (!engine::Templates::Find(record->source)) return "no hero template '" + record->source + "' for " + ToString(hero);
  const DataSpawnEnemies* table = GamePlay_SpawnEnemies::TableForMode();
  if (!table) return "no spawn table for stage " + std::to_string(stage);
  if (table->sourcesWaves.empty()) return "the spawn table of stage " + std::to_string(stage) + " has no waves";
  return {};
}

bool StartStage(engine::Engine& engine, int stage, std::string* why, GameLevel level) {
  // These writes come before the check and are not undone when it fails, so GameSetup then still
  // names the refused stage.
  GameSetup::stageSelected = stage;
  GameSetup::gameLevel = level;
  GameSetup::gameMode = GameMode::normal;
  const std::string problem = StageBuildProblem();
  if (!problem.empty()) {
    engine::Log::Error("stage " + std::to_string(stage) + " cannot be built: " + problem);
    if (why) *why = problem;
    return false;
  }
  // The scene is loaded by name, so it has to be registered first.
  RegisterGamePlayScene();
  return engine.LoadSceneNow("GamePlay");
}

}  // namespace scenes
