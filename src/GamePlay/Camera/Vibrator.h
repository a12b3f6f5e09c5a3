#pragma once
// On effect templates: shakes the screen when enabled.
#include <engine/scene/Component.h>

class Vibrator : public engine::Component {
 public:
  float time = 1.0f;

 public:  // hooks
  void OnEnable() override;
};
