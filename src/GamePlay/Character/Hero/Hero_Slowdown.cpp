/*
 * Keeps the running slows in a sorted list. Each timer inserts its value, waits, and takes one
 * equal value out again, so the strongest stays at the back.
 */
#include "GamePlay/Character/Hero/Hero_Slowdown.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Hero_Slowdown::OnCreate() { data = GetComponent<Base_Data>(); }

void Hero_Slowdown::Slowdown(float time, float value) {
  if (!data || !data->isLife()) return;
  StartRoutine(Timer(time, value));
}

engine::Routine Hero_Slowdown::Timer(float time, float value) {
  // Slows of 30, 50 and 30 are held as 30, 30, 50; when the 50 ends, 30 acts.
  intensities.insert(std::upper_bound(intensities.begin(), intensities.end(), value), value);
  if (!slowDownEff.get() || !slowDownEff->activeSelf())
    slowDownEff = PoolingManager::GetObjectPooled("HeroSlowdown", transform());
  co_await engine::Wait::Seconds(time);
  // Equal values are interchangeable, so removing the first match is enough.
  if (auto it = std::find(intensities.begin(), intensities.end(), value); it != intensities.end()) intensities.erase(it);
  if (intensity() == 0.0f) HideEffect();
}

void Hero_Slowdown::HideEffect() {
  if (engine::GameObject* e = slowDownEff.get()) e->SetActive(false);
  slowDownEff.reset();
}

void Hero_Slowdown::OnObjectDestroyed() {
  StopAllRoutines();
  intensities.clear();
  HideEffect();
}
