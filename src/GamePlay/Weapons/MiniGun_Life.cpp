/*
 * Ends a gun after a set time: the callback runs first, then "Hide" plays.
 */
#include "GamePlay/Weapons/MiniGun_Life.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

void MiniGun_Life::Action(float timeLife) { StartRoutine(IELife(timeLife)); }

engine::Routine MiniGun_Life::IELife(float timeLife) {
  co_await engine::Wait::Seconds(timeLife);
  DestroyGun();
}

void MiniGun_Life::DestroyGun() {
  // The callback is optional; an empty one is skipped.
  if (onDestroyed) onDestroyed(gameObject());
  if (anim) anim->Play("Hide");
}
