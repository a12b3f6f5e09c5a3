/*
 * Runs a pooled wall through one timed sequence, from appearing to switching itself off.
 */
#include "GamePlay/Character/Hero/Skills/MatrixWall.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

void MatrixWall::OnCreate() { anims = gameObject()->GetComponentsInChildren<engine::Animator>(true); }

void MatrixWall::Action(float time) { StartRoutine(IEAction(time)); }

engine::Routine MatrixWall::IEAction(float time) {
  for (engine::Animator* a : anims) a->Play("appear");
  co_await engine::Wait::Seconds(time);
  for (engine::Animator* a : anims) a->Play("disappear");
  // Leaves time for the sinking animation; a 5 s wall is switched off after 7 s.
  co_await engine::Wait::Seconds(2.0f);
  gameObject()->SetActive(false);
}
