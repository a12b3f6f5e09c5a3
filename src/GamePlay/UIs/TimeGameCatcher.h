#pragma once
// The stage clock: in a normal stage the time left of all waves ("mm:ss",
// "Boss" during a boss fight), in every other run the time played.
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"
#include "Scripts/Others/TimeSpan.h"

class TimeGameCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* timeText = nullptr;
  TimeSpan maxTime;

  void OnTimeChanged();

 public:  // hooks
  void OnStart() override;

 private:
  void MeasureWaves();
};
