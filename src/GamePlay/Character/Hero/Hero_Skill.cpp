/*
 * Supplies what the heroes' skills share: the voice line, the damage figure, a hit on all found
 * targets and a countdown that holds the skilling flag. The hero's data is looked up through the
 * parents, so a skill may sit on a child object.
 */
#include "GamePlay/Character/Hero/Hero_Skill.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Others/LoaderArc.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/SavePrefs/Variables/CodeFloat.h"

void Hero_Skill::OnCreate() { data = GetComponentInParent<Hero_Data>(); }

void Hero_Skill::Action() {
  if (GameDatas::IsVoice() && data && data->database && !data->database->voiceSkill.empty())
    AudioManager::PlaySoundStatic(data->database->voiceSkill);
}

float Hero_Skill::damageSkill() const {
  if (!data || !data->currentData) return 0.0f;
  // A main skill damage of 200 with a bonus of 25 gives 200 x 1.25 = 250.
  const CodeFloat bonus(EquipmentValues::current.percentageDamageSkill);
  return data->currentData->damageMainSkill * (CodeFloat(1.0f) + bonus / CodeFloat(100.0f));
}

void Hero_Skill::HitAll(Base_FindTarget* finder) {
  if (!finder) return;
  finder->FindTargets(targets_);
  for (engine::GameObject* o : targets_) {
    if (auto* target = o->GetComponent<IDamageable>()) {
      Damager hit = damager();
      target->TakeDamage(hit);
    }
  }
}

engine::Routine Hero_Skill::IECountdown(float time, LoaderArc* loader) {
  IsSkilling(true);
  float t = time;
  // A time of 0 or less skips the loop, so t / time never divides by zero and the flag drops at
  // once.
  while (t > 0.0f) {
    t -= engine::Time::deltaTime();
    if (loader) loader->fillAmount(t / time);
    co_await engine::Wait::NextFrame();
  }
  IsSkilling(false);
}
