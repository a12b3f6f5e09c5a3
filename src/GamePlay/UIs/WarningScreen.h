#pragma once
// The red warning overlay of a hit: shows for a moment each time it is
// switched on, in real time (it also shows over a paused stage).
#include <engine/scene/Component.h>

class WarningScreen : public engine::Component {
 public:
  float time = 0.3f;

 public:  // hooks
  void OnEnable() override;

 private:
  engine::Routine Hide();
};
