/*
 * Runs a timed puddle by repeating the base class's AreaHit; Range, timeLife and damager must be
 * set before Action.
 */
#include "GamePlay/Weapons/Burn.h"

#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/GameExtension.h"

void Burn::OnCreate() {
  if (!particle) particle = GetComponentInChildren<engine::ParticleEmitter>(true);
}

void Burn::Action() {
  // Range is a radius and the scale a diameter: 1.5 gives 3.
  const float s = 2.0f * Range;
  transform()->localScale({s, s, s});
  if (particle) {
    particle->duration = timeLife;
    particle->Play();
  }
  StartRoutine(IEBurn());
  GameExtension::SetOff(*gameObject(), timeLife + 0.5f, 0.0f);
}

engine::Routine Burn::IEBurn() {
  for (;;) {
    AreaHit();
    co_await engine::Wait::Seconds(0.1f);
  }
}
