#pragma once
// Starts the app straight in a stage (the --stage flag): normal mode, normal
// difficulty, the saved hero.
namespace engine {
class Engine;
}

namespace scenes {

// Loads "GamePlay" for `stage` at once; false for a stage without a map. The
// app is set up first (GameApp::Setup: its systems and templates).
bool StartStage(engine::Engine& engine, int stage);

}  // namespace scenes
