#pragma once
// The wave director of the stage scene with its boss warning banner (it hides
// itself 3 s after it shows) and the layers its clearing removes (enemies and
// their shots).
namespace engine {
class Scene;
}

namespace scenes {

void SetupWaves(engine::Scene& scene);

}  // namespace scenes
