/*
 * Forwards a burst request from static calls to the effect of the scene's instance. The
 * one-argument pops fill in the counter's transform, the two-argument ones choose the icon, and
 * Pop attaches the landing sound as the arrival action. Without an instance a call does nothing.
 */
#include "Scripts/BonusEffect/EffectManager.h"

#include "Scripts/Others/AudioManager.h"

void EffectManager::OnCreate() {
  SceneSingleton::OnCreate();
  if (!bonusEffect) bonusEffect = GetComponent<BE::BonusEffect>();
}

void EffectManager::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void EffectManager::GemPop(engine::Transform* from) {
  if (EffectManager* m = Instance()) GemPop(from, m->gemTrans);
}

void EffectManager::GoldPop(engine::Transform* from) {
  if (EffectManager* m = Instance()) GoldPop(from, m->goldTrans);
}

void EffectManager::GemPop(engine::Transform* from, engine::Transform* to) {
  if (EffectManager* m = Instance()) Pop(from, to, m->gemIcon);
}

void EffectManager::GoldPop(engine::Transform* from, engine::Transform* to) {
  if (EffectManager* m = Instance()) Pop(from, to, m->goldIcon);
}

void EffectManager::Pop(engine::Transform* from, engine::Transform* to, const engine::Sprite* icon) {
  EffectManager* m = Instance();
  // bonusEffect stays null if neither the scene nor OnCreate supplied one.
  if (!m || !m->bonusEffect) return;
  m->bonusEffect->Show(from, to, icon, [] { AudioManager::PlaySoundStatic("gold"); });
}
