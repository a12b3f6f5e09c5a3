#pragma once
// On effect templates: flashes the screen when enabled.
#include <engine/scene/Component.h>

class BloomScreen : public engine::Component {
 public:
  float time = 1.0f;  // template

 public:  // hooks
  void OnEnable() override;
};
