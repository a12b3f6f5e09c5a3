/*
 * Heals the boss at the moment its animation clip asks for it. Action only starts the clip; the
 * health is added when the event catcher, subscribed to in OnStart, reports the event.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Heal.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Boss_Heal::OnCreate() {
  data = GetComponent<Base_Data>();
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
}

void Boss_Heal::OnStart() {
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

float Boss_Heal::Action() {
  if (data && data->hp > 0.0f && anim) anim->Play("heal");
  return 3.0f;
}

void Boss_Heal::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "heal") Heal();
}

void Boss_Heal::Heal() {
  // Tested again because health may have run out between Action and the event.
  if (!data || data->hp <= 0.0f) return;
  data->hpCurrent(data->hp + damageHeal);
  if (healObj) healObj->SetActive(true);
}
