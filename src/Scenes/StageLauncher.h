#pragma once
// Starts the app straight in a stage (the --stage flag): normal mode, normal
// difficulty unless --level names another, the saved hero.
#include <string>

#include "Scripts/Datas/GameLevel.h"

namespace engine {
class Engine;
}

namespace scenes {

// Why the stage that GameSetup names cannot be built (no map, no hero record or
// template for the selected hero, no spawn table or one without waves); empty
// when it can. Such a stage would run with nothing to fight or nobody to
// fight with, and never end.
std::string StageBuildProblem();

// Loads "GamePlay" for `stage` at once (the app is set up first: GameApp::Setup,
// its systems and templates). False, with the reason logged and in `why`, for
// a stage that cannot be built.
bool StartStage(engine::Engine& engine, int stage, std::string* why = nullptr, GameLevel level = GameLevel::normal);

}  // namespace scenes
