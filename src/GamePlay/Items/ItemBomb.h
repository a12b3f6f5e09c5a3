#pragma once
// Hits everything within 40 units that lies inside the main camera's view.
#include <vector>

#include <engine/scene/Layers.h>

#include "GamePlay/Items/Item.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

class ItemBomb : public Item {
 public:
  engine::LayerMask layerTarget;
  engine::Camera* camView = nullptr;

  static float Damage(int stage) { return (1.0f + static_cast<float>(stage - 1) * 0.5f) * 1500.0f; }

 public:  // hooks
  void OnStart() override;

 protected:
  void Use() override;

 private:
  std::vector<engine::Collider2D*> cols_;
};
