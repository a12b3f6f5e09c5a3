#pragma once
// Wheel tracks: new track particles start turned along the line from the
// tracks to the point ahead of them.
#include <engine/scene/Component.h>

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

class WheelMarks : public engine::Component {
 public:
  engine::Transform* head = nullptr;  // template
  engine::ParticleEmitter* particle = nullptr;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
};
