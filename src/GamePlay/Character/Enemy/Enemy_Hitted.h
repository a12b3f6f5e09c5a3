#pragma once
// The red flash of a hit enemy: 0.1 s of game time after the last hit. A
// crowd takes thousands of hits a frame, so a hit only moves the end of the
// flash; one pending call at a time looks at it and waits on when it moved.
#include <vector>

#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class SpriteRenderer;
}

class Enemy_Hitted : public engine::Component, public IObjectDestroyed {
 public:
  std::vector<engine::SpriteRenderer*> elements;  // template

  void OnHitted();
  void ResetLight();
  void OnObjectDestroyed() override { ResetLight(); }

 private:
  void LightOut();
  double lightUntil_ = 0.0;

 public:  // hooks
  void OnCreate() override;
};
