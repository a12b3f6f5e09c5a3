#pragma once
// The health of an actor. hp may fall below 0; hpCurrent's setter caps it at
// maxHp (no lower bound) and raises onHpChanged(hp, maxHp).
#include <engine/core/Event.h>
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectInit.h"

class Base_Data : public engine::Component, public IObjectInit {
 public:
  engine::Event<float, float> onHpChanged;
  float healthy = 100.0f;  // template: the starting health
  float maxHp = 0.0f;
  float hp = 0.0f;

  float hpCurrent() const { return hp; }
  void hpCurrent(float value);
  bool isLife() const { return hp > 0.0f; }

  // maxHp = hp = healthy, then onHpChanged(healthy, healthy).
  void OnObjectInited() override;

 public:  // hooks
  void OnCreate() override {}
};
