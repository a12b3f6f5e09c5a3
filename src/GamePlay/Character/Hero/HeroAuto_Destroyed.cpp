/*
 * Listens for the knock-down of a companion, then switches it off, plays the explosion and passes
 * it to a pooled HeroAutoReborner. Explosion and reborner are both placed where the companion
 * fell.
 */
#include "GamePlay/Character/Hero/HeroAuto_Destroyed.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/HeroAutoReborner.h"
#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

void HeroAuto_Destroyed::OnCreate() {
  init = GetComponent<ObjectInit>();
  if (auto* intake = GetComponent<Base_TakeDamage>()) intake->onKnockedDown.Add([this] { OnKnockedDown(); });
}

void HeroAuto_Destroyed::OnKnockedDown() {
  engine::GameObject* self = gameObject();
  const engine::Vector3 at = transform()->position();
  self->SetActive(false);
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, at);
  if (init) init->DestroyObject();
  AudioManager::PlaySoundStatic("explosive_3");
  engine::GameObject* reborner = rebornerSource ? PoolingManager::GetObjectPooled(rebornerSource, at) : nullptr;
  // The companion is already inactive when handed over. Without a reborner source or component,
  // nothing here starts its return.
  if (auto* r = reborner ? reborner->GetComponent<HeroAutoReborner>() : nullptr) r->Action(*self);
}
