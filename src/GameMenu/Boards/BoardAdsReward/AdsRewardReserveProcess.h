#pragma once
// One fill bar of the reserve box: "current/max" and a slider. A change seen
// while the bar is on screen waits a real second, then counts toward the new
// value in about twenty steps (at least 1 a frame).
#include <cstdint>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

class AdsRewardReserveProcess : public engine::Component {
 public:
  engine::ui::Label* countText = nullptr;
  engine::ui::Slider* bar = nullptr;
  std::int32_t oldValue = 0;  // the value shown

  void SetValue(std::int32_t current, std::int32_t max);
  void DisplayValue(std::int32_t current, std::int32_t max);

 private:
  engine::Routine IEAnimate(std::int32_t current, std::int32_t max);
  engine::RoutineHandle routine_;
};
