#pragma once
// The layout of the boss fence: four sides (sprites with edge colliders) and
// four corners, for a fence of `size`.
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine {
class SpriteRenderer;
}

class BarrierSettings : public engine::Component {
 public:
  engine::SpriteRenderer* top = nullptr;
  engine::SpriteRenderer* left = nullptr;
  engine::SpriteRenderer* bot = nullptr;
  engine::SpriteRenderer* right = nullptr;
  engine::Ref<engine::GameObject> topLeft, topRight, botRight, botLeft;
  engine::Vector2 size{16.0f, 12.0f};

  // Lays the fence out for its size (authoring: the fence template calls it once).
  void Generate();
};
