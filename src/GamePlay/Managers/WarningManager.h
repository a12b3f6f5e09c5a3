#pragma once
// The edge markers of the formations: CallWaring places one under `parent`
// on the interface layer, kept at least `extents` (2, 2) inside the
// interface camera's view, which is measured at the first frame.
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Template.h>

#include "GamePlay/Maps/Bounds.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class WarningManager : public engine::SceneSingleton<WarningManager> {
 public:
  engine::Transform* parent = nullptr;               // scene data
  const engine::Template* warningSource = nullptr;   // scene data
  engine::Camera* camView = nullptr;
  Bounds bounds;
  engine::Vector2 extents{2.0f, 2.0f};

  engine::GameObject* CallWaring(engine::Vector3 pos);

 public:  // hooks
  void OnStart() override;
};
