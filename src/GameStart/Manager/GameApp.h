#pragma once
// What the app sets up before its first frame: the engine systems the game
// needs (those main has not added), the scenes, the start-up hooks, and the
// start scene.
namespace engine {
class Engine;
}

class GameApp {
 public:
  // Adds the missing systems, registers scenes and hooks. Call once per engine.
  static void Setup(engine::Engine& engine);
  // Setup, then loads the start scene; false when it could not be loaded.
  static bool Start(engine::Engine& engine);
};
