#pragma once
// Slows: only the strongest running slow acts; weaker ones wait underneath and
// take over when it ends. The slow effect ("HeroSlowdown" from the pool) shows
// from the first slow to the last.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Base_Data;

class Hero_Slowdown : public engine::Component, public IObjectDestroyed {
 public:
  Base_Data* data = nullptr;
  std::vector<float> intensities;  // ascending, duplicates kept
  engine::Ref<engine::GameObject> slowDownEff;

  // The largest running slow in percent, 0 when none.
  float intensity() const { return intensities.empty() ? 0.0f : intensities.back(); }
  void Slowdown(float time, float intensity);
  void OnObjectDestroyed() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine Timer(float time, float value);
  void HideEffect();
};
