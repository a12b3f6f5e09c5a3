/*
 * Starts an endless action-and-idle loop when the object is enabled, if an animator was found at
 * creation.
 */
#include "GameMenu/Tabs/TabHeroes/HeroPreview.h"

#include <algorithm>

#include <engine/core/Random.h>

void HeroPreview::OnCreate() { anim = GetComponent<engine::Animator>(); }

void HeroPreview::OnEnable() {
  if (anim) StartRoutine(Loop());
}

engine::Routine HeroPreview::Loop() {
  for (;;) {
    anim->Play(clipAction);
    // The max keeps a negative length from reaching the wait.
    co_await engine::Wait::RealSeconds(std::max(0.0f, anim->GetStateLength(clipAction)));
    anim->Play(clipIdle);
    co_await engine::Wait::RealSeconds(engine::Random::Range(5.0f, 10.0f));
  }
}
