#pragma once
// From stage 8 on the world view widens by a fifth over the first wave, with
// the stage clock, and stays wide.
#include <engine/scene/Component.h>

namespace engine {
class Camera;
}

class CameraZoom : public engine::Component {
 public:
  engine::Camera* cameraView = nullptr;  // scene data
  float sizeRoot = 0.0f;
  float sizeMax = 0.0f;

 public:  // hooks
  void OnCreate() override;
  void OnLateUpdate() override;
};
