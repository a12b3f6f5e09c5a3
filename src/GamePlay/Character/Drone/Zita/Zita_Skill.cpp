/*
 * Keeps the skill's on/off state, which the drone's attack reads, in step with the two objects
 * that show it.
 */
#include "GamePlay/Character/Drone/Zita/Zita_Skill.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Others/LoaderArc.h"
#include "Scripts/Datas/Characters/ZitaData.h"

void Zita_Skill::IsSkill(bool value) {
  isSkill = value;
  if (engine::GameObject* o = superObj.get()) o->SetActive(value);
  if (engine::GameObject* o = loadObj.get()) o->SetActive(value);
}

void Zita_Skill::Action() {
  Drone_Skill::Action();
  // Ends the earlier countdown, which would otherwise switch the new use off too soon.
  StopAllRoutines();
  const auto* stats = data ? data->Stats<ZitaData>() : nullptr;
  if (!stats) return;
  StartRoutine(IEAction(stats->timeSkill));
}

engine::Routine Zita_Skill::IEAction(float timeSkill) {
  IsSkill(true);
  for (float t = timeSkill; t > 0.0f; t -= engine::Time::deltaTime()) {
    // The share of time left: with a time of 3, t = 1.5 fills half.
    if (skillLoader) skillLoader->fillAmount(t / timeSkill);
    co_await engine::Wait::NextFrame();
  }
  IsSkill(false);
}
