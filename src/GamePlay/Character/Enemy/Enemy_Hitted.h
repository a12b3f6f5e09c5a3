#pragma once
// The red flash of a hit enemy: 0.1 s of game time after the last hit.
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

 public:  // hooks
  void OnCreate() override;
};
