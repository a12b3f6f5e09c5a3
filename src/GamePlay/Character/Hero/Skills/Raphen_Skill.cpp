/*
 * Plays the sound and shows the flash once per press, then leaves the timing to the base's
 * countdown.
 */
#include "GamePlay/Character/Hero/Skills/Raphen_Skill.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Characters/RaphenData.h"
#include "Scripts/Others/AudioManager.h"

float Raphen_Skill::timeAction() const { return TimeOf<RaphenData>(); }

void Raphen_Skill::Action() {
  Hero_Skill::Action();
  // An earlier countdown must not end in the middle of the new one.
  StopAllRoutines();
  StartRoutine(IEAction());
}

engine::Routine Raphen_Skill::IEAction() {
  AudioManager::PlaySoundStatic("raphen_skill");
  if (engine::GameObject* o = activateObj.get()) o->SetActive(true);
  co_await StartRoutine(IECountdown(timeAction(), loader));
}

void Raphen_Skill::IsSkilling(bool value) {
  Hero_Skill::IsSkilling(value);
  // The ring follows the flag, also on destruction.
  if (engine::GameObject* o = loaderObj.get()) o->SetActive(value);
}
