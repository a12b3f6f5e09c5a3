#pragma once
// Places its children on a circle, each frame: child i of n at the angle
// i x 360 / n + offsetAngle degrees, `radius` from the centre.
#include <engine/scene/Component.h>

class CircleLayoutGroup : public engine::Component {
 public:
  float radius = 100.0f;
  float offsetAngle = 0.0f;

  void Arrange();

 protected:
  void OnUpdate() override { Arrange(); }
};
