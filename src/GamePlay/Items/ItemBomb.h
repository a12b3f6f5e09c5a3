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


 public:  // hooks
  void OnStart() override;

 protected:
  void Use() override;

 private:
  std::vector<engine::Collider2D*> cols_;
};
