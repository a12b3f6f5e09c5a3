#pragma once
// The run's experience bar and level, and the level-up trigger: each level
// gained opens "BoardSelectTalent" once, after the hero's skill has ended and
// each after the previous board closed. No boards open once the stage has
// ended or while test auto-play drives; levels gained meanwhile are offered at
// the next level change handled.
#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"

class ExpCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* levelText = nullptr;
  engine::ui::Image* expBar = nullptr;
  engine::ui::Image* lightBar = nullptr;
  engine::Ref<engine::GameObject> highlightObj;
  int levelCurrent = 1;

  void OnExpChanged();
  void OnLevelChanged();
  engine::Routine IESelectTalent(int count);

 public:  // hooks
  void OnStart() override;
};
