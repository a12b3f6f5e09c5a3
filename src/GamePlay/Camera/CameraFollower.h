#pragma once
// Follows the live hero inside the map's bounds, from the player's first
// touch (or first steering key) on; until then it stays where the scene put it.
#include <engine/scene/Component.h>

#include "GamePlay/Maps/Bounds.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CameraFollower : public engine::Component {
 public:
  Bounds bounds;
  engine::Camera* camView = nullptr;
  bool activate = false;

  engine::GameObject* player() const;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
