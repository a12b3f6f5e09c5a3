#pragma once
// A poison or fire puddle: from Action on it hurts what stands in it at once
// and then every 0.1 s of game time, and switches itself off timeLife + 0.5 s
// later (which also stops its ticks), so a puddle of timeLife 1 ticks 15 or
// 16 times. It is shown at a uniform scale of 2 x Range and its particles
// play for timeLife.
#include <engine/routine/Routine.h>

#include "GamePlay/Weapons/Base_Area.h"

namespace engine {
class ParticleEmitter;
}

class Burn : public Base_Area {
 public:
  float timeLife = 0.0f;                       // set by the user before Action
  engine::ParticleEmitter* particle = nullptr;  // looked up when created

  void Action();

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEBurn();
};
