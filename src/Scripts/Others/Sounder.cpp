/*
 * Every enable schedules one delayed draw against the percentage.
 */
#include "Scripts/Others/Sounder.h"

#include <engine/core/Random.h>

#include "Scripts/Others/AudioManager.h"

void Sounder::OnEnable() {
  // Drops a play still pending from an earlier enable, so quick toggling does not queue two
  // sounds.
  CancelInvoke("Play");
  Invoke("Play", timeDelay, [this] { Play(); });
}

void Sounder::Play() {
  if (engine::Random::Range(0, 100) < percentage) AudioManager::PlaySoundStatic(soundName);
}
