#pragma once
// Brings an enemy that fell more than 20 units behind the camera back onto
// the spawn ring (14 units around the camera, a random whole-degree angle).
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

namespace engine {
class Transform;
}

class Enemy_AroundScreen : public engine::Component {
 public:
  engine::Transform* cameraView = nullptr;

 public:  // hooks
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vector3 cameraStart_;
  bool moved_ = false;
};
