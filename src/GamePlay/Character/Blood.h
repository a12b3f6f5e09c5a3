#pragma once
// A health bar: its fill follows hp / maxHp of the Base_Data on its own
// object or the nearest ancestor.
#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class Base_Data;

class Blood : public engine::Component {
 public:
  engine::ui::Image* hpBar = nullptr;  // template
  Base_Data* data = nullptr;

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Event<float, float>::Id subscription_ = 0;
};
