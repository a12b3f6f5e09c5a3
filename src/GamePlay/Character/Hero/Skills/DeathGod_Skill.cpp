/*
 * Hands the timing to the base's countdown and ties the ring's visibility to the skilling flag.
 */
#include "GamePlay/Character/Hero/Skills/DeathGod_Skill.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Characters/DeathGodData.h"

float DeathGod_Skill::timeAction() const { return TimeOf<DeathGodData>(); }

void DeathGod_Skill::Action() {
  Hero_Skill::Action();
  StopAllRoutines();
  StartRoutine(IECountdown(timeAction(), loader));
}

void DeathGod_Skill::IsSkilling(bool value) {
  Hero_Skill::IsSkilling(value);
  // OnObjectDestroyed passes false through here, so it hides the ring too.
  if (engine::GameObject* o = loaderObj.get()) o->SetActive(value);
}
