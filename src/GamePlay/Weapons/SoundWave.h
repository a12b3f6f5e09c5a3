#pragma once
// The sound wave: for `time` seconds it pushes every target within 5 of it
// away from its centre at 3 units per second, on top of the target's own
// movement; bosses stand firm. It deals no damage and goes out when its time
// is used up. Its user scales it to 5.
#include <vector>

#include <engine/routine/Routine.h>

#include "GamePlay/Character/Base_FindTarget.h"

class SoundWave : public Base_FindTarget {
 public:
  void Action(float time);
  engine::Routine IEAction(float time);

  engine::Vector2 posCheck() const override;
  float range() const override { return 5.0f; }

 private:
  std::vector<engine::GameObject*> targets_;
};
