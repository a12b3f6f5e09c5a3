#pragma once
// The feedback of a hit that got through: a short vibration and the red
// warning overlay.
#include <engine/scene/Component.h>

class Hero_Hitted : public engine::Component {
 public:
  void OnHitted();

 public:  // hooks
  void OnCreate() override;
};
