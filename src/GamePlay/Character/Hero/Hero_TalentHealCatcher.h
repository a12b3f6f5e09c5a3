#pragma once
// The heal talent heals the live hero by its share of the maximum health.
#include <engine/scene/Component.h>

#include "Scripts/Others/EventListener.h"

class Base_Data;

class Hero_TalentHealCatcher : public engine::Component {
 public:
  Base_Data* data = nullptr;
  void OnTalentChanged(const std::any& payload);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener listener_;
};
