#pragma once
// A countdown shown to the player: reports the remaining time once per real
// second, so it runs on while a stage is paused (time scale 0).
//
// Action(3 s) reports 3, 2, 1 and 0 a second apart, then calls onTimeEnd;
// Action(2.5 s) reports 2.5, 1.5, 0.5 and -0.5. A pause holds the count at its
// value until UnPause. Deactivating the object stops the countdown without
// onTimeEnd; on an inactive object Action starts nothing.
#include <functional>

#include <engine/scene/Component.h>

#include "Scripts/Others/TimeSpan.h"

class CountDown : public engine::Component {
 public:
  void Action(TimeSpan time, std::function<void(TimeSpan)> onTime, std::function<void()> onTimeEnd);
  void Pause() { active = false; }
  void UnPause() { active = true; }

  // False while paused.
  bool active = false;

 private:
  engine::Routine IECountDown(TimeSpan time, std::function<void(TimeSpan)> onTime, std::function<void()> onTimeEnd);
  engine::RoutineHandle routine_;
};
