#pragma once
// The menu scene's data: the tab bar with its pages, the stage map on the
// home page, the menu's boards and popups, and its controller.
namespace engine {
class Scene;
}

namespace scenes {

void BuildGameMenuScene(engine::Scene& scene);

}  // namespace scenes
