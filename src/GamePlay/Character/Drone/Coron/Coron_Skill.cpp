/*
 * Each use runs the base skill, stops the healing still in progress and starts a new routine with
 * the skill time and heal read from the record at that moment.
 */
#include "GamePlay/Character/Drone/Coron/Coron_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "Scripts/Datas/Characters/CoronData.h"
#include "Scripts/Others/AudioManager.h"

void Coron_Skill::Action() {
  Drone_Skill::Action();
  StopAllRoutines();
  const auto* stats = data ? data->Stats<CoronData>() : nullptr;
  if (!stats) return;
  AudioManager::PlaySoundStatic("heal");
  StartRoutine(IEAction(stats->timeSkill, stats->damageHeal));
}

engine::Routine Coron_Skill::IEAction(float timeSkill, float heal) {
  // A fractional time rounds up to a whole heal: 2.5 heals at 0, 1 and 2 s.
  for (float elapsed = 0.0f; elapsed < timeSkill; elapsed += 1.0f) {
    // The hero of this moment: a hero changed during the skill gets the rest.
    engine::GameObject* hero = Hero();
    if (auto* healer = hero ? hero->GetComponent<Hero_Heal>() : nullptr) healer->Heal(heal);
    co_await engine::Wait::Seconds(1.0f);
  }
}
