/*
 * Listens for talent changes from start to destruction. When the changed talent passes the checks,
 * the inherited search fills targets_, each target that can be hit takes its own record, and the
 * pooled effect is shown.
 */
#include "GamePlay/Character/Hero/Hero_ShockWave.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/EventDispatcher.h"

engine::Vector2 Hero_ShockWave::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Hero_ShockWave::OnStart() {
  listener_ = EventListener([this](const std::any& payload) { OnTalentChanged(payload); });
  EventDispatcher::AddEvent(EventID::TalentChanged, listener_);
}

void Hero_ShockWave::OnDestroy() {
  // The listener captures this, so it has to leave the dispatcher before the object is gone.
  if (listener_) EventDispatcher::RemoveEvent(EventID::TalentChanged, listener_);
}

void Hero_ShockWave::OnTalentChanged(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || !GamePlay_Data::Instance()) return;
  if (!GamePlay_LoadCharacter::IsLiveHero(*gameObject())) return;
  // Each change at level 6 or above fires, not just the step from 5 to 6.
  if (GamePlay_Data::GetLevelTalent(*id) < 6) return;
  FindTargets(targets_);
  for (engine::GameObject* target : targets_)
    if (auto* d = target->GetComponent<IDamageable>()) {
      Damager hit = damager();
      d->TakeDamage(hit);
    }
  if (sockWaveSource) PoolingManager::GetObjectPooled(sockWaveSource, transform());
}
