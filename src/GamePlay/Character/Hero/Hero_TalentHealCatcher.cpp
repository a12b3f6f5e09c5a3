/*
 * Turns a change of the heal talent into one Hero_Heal call. The listener is registered at start
 * and removed at destruction; other talents and heroes that are not live are dropped before the
 * ratio is looked up.
 */
#include "GamePlay/Character/Hero/Hero_TalentHealCatcher.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/HealDatabase.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/EventDispatcher.h"

void Hero_TalentHealCatcher::OnCreate() { data = GetComponent<Base_Data>(); }

void Hero_TalentHealCatcher::OnStart() {
  listener_ = EventListener([this](const std::any& payload) { OnTalentChanged(payload); });
  EventDispatcher::AddEvent(EventID::TalentChanged, listener_);
}

void Hero_TalentHealCatcher::OnDestroy() {
  // The listener captures this and must not outlive the object.
  if (listener_) EventDispatcher::RemoveEvent(EventID::TalentChanged, listener_);
}

void Hero_TalentHealCatcher::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::heal || !data) return;
  if (!GamePlay_LoadCharacter::IsLiveHero(*gameObject())) return;
  const auto* record = dynamic_cast<const HealDatabase*>(ResourcesData::GetTalentDatabase(TalentID::heal));
  // A missing record, or one of another type, casts to null and ends here with neither heal nor
  // sound.
  if (!record) return;
  // The ratio is a plain factor, not a percentage: 0.2 with a maximum of 1000 heals 200.
  if (auto* heal = GetComponent<Hero_Heal>()) heal->Heal(data->maxHp * record->ratioHealWithMaxHp);
  AudioManager::PlaySoundStatic("heal");
}
