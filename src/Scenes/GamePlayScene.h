#pragma once
// The stage scene "GamePlay": what a stage holds besides the roots every game
// scene has (boards, popups, loading overlay, pool).
namespace engine {
class Scene;
}

namespace scenes {

// The stage's own objects, in the creation order the stage relies on: the
// controller (equipment totals) and the run data, the map loader, the
// cameras, the interface (joystick, skill buttons, overlays), then the
// character loader (hero and drone), then the boss fence.
void BuildGamePlayStage(engine::Scene& scene);
// The roots and the stage.
void BuildGamePlayScene(engine::Scene& scene);
// Registers "GamePlay" with BuildGamePlayScene.
void RegisterGamePlayScene();

}  // namespace scenes
