#pragma once
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class Base_Data;

class Hero_Heal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> healObj;  // template
  Base_Data* data = nullptr;

  // Adds to the health (capped at maxHp) and shows the heal effect; nothing on a dead hero.
  void Heal(float value);

 public:  // hooks
  void OnCreate() override;
};
