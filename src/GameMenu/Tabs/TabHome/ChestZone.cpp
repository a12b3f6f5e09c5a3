/*
 * Plays the chest in two modes: a routine that repeats pop and rest, and a steady rest with the
 * glow on. Entering either mode stops the running routine first, so a pop cannot break into the
 * claimable look.
 */
#include "GameMenu/Tabs/TabHome/ChestZone.h"

#include <engine/core/Random.h>

void ChestZone::OnCreate() {
  if (!skeleton) skeleton = GetComponentInChildren<engine::SkeletonPlayer>(true);
}

void ChestZone::Idle() {
  StopRoutine(routine_);
  routine_ = StartRoutine(IEIdle());
}

engine::Routine ChestZone::IEIdle() {
  if (engine::GameObject* glow = highlightObj.get()) glow->SetActive(false);
  for (;;) {
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, statePop, false);
    // Waits out the pop's own length, so that idle does not cut it short.
    co_await engine::Wait::Seconds(skeleton->GetDuration(statePop));
    skeleton->SetAnimation(0, stateIdle, true);
    co_await engine::Wait::Seconds(engine::Random::Range(3.0f, 5.0f));
  }
}

void ChestZone::Reward() {
  StopRoutine(routine_);
  if (skeleton) skeleton->SetAnimation(0, stateIdle, true);
  if (engine::GameObject* glow = highlightObj.get()) glow->SetActive(true);
}
