/*
 * Shows a stage's stars, either at once or with the newest one arriving after a wait.
 */
#include "GameMenu/Tabs/TabHome/StageStar.h"

#include <engine/anim/Animator.h>

#include "Scripts/Others/AudioManager.h"

void StageStar::Setup(int star) {
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::GameObject* s = stars[i].get()) s->SetActive(static_cast<int>(i) < star);
}

void StageStar::StarUp(int star) { StartRoutine(IEStarUp(star)); }

engine::Routine StageStar::IEStarUp(int star) {
  // For star 3 the first two show now, and the third comes on after the wait.
  Setup(star - 1);
  co_await engine::Wait::RealSeconds(2.0f);
  // A number with no star object ends here, before the sound.
  if (star < 1 || static_cast<std::size_t>(star) > stars.size()) co_return;
  if (engine::GameObject* s = stars[static_cast<std::size_t>(star - 1)].get()) {
    s->SetActive(true);
    if (auto* anim = s->GetComponent<engine::Animator>()) anim->Play("poc");
  }
  AudioManager::PlaySoundStatic("star");
}
