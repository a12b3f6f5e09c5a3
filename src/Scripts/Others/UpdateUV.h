#pragma once
// Scrolls its image's texture: offset per second, in real or game time.
#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class UpdateUV : public engine::Component {
 public:
  engine::Vector2 offset{};
  bool unTimeScale = false;

 protected:
  void OnCreate() override { ren = GetComponent<engine::ui::Graphic>(); }
  void OnUpdate() override {
    if (!ren) return;
    const float dt = unTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    ren->textureOffset(ren->textureOffset() + offset * dt);
  }

 private:
  engine::ui::Graphic* ren = nullptr;
};
