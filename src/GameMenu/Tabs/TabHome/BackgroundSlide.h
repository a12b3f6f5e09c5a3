#pragma once
// A backdrop whose texture drifts by `direction` a real second, also while
// the game is paused.
#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>

#include "Scripts/Others/ImageMaterial.h"

class BackgroundSlide : public engine::Component {
 public:
  engine::Vector2 direction{};
  ImageMaterial* image = nullptr;

 protected:
  void OnLateUpdate() override {
    if (!image) return;
    image->mainOffset(image->mainOffset() + direction * engine::Time::unscaledDeltaTime());
  }
};
