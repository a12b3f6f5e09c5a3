/*
 * Carries out the support items in the running stage. The object registers itself with
 * ItemDatabase as the current stage, and each Use method then looks up the hero afresh and gives
 * up with false if there is none. The meteor and the sound wave also need a template, take an
 * object from the pool and configure it; the speed-up and the angel work directly on the hero's
 * own components.
 */
#include "GamePlay/Items/SupportItemStage.h"

#include <string>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/Physics2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Weapons/Meteor.h"
#include "GamePlay/Weapons/SoundWave.h"
#include "Scripts/Datas/Items/AngelDatabase.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/Items/MeteorDatabase.h"
#include "Scripts/Datas/Items/SoundWaveDatabase.h"
#include "Scripts/Datas/Items/SpeedupDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

namespace {

engine::GameObject* Hero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

// Builds a layer mask from names. A name that matches no layer is skipped, since a negative index
// cannot become a mask bit; an empty list gives the default mask.
engine::LayerMask Mask(const std::vector<std::string>& names) {
  engine::LayerMask mask;
  for (const std::string& n : names)
    if (const int layer = engine::Layers::NameToLayer(n); layer >= 0) mask = mask | engine::LayerMask::Of(layer);
  return mask;
}

}  // namespace

void SupportItemStage::OnCreate() {
  SceneSingleton::OnCreate();
  ItemDatabase::UseStage(this);
}

void SupportItemStage::OnDestroy() {
  // Clears the registration only if it is still this object's, so a stage that registered in the
  // meantime is not unhooked.
  if (ItemDatabase::Stage() == this) ItemDatabase::UseStage(nullptr);
  SceneSingleton::OnDestroy();
}

bool SupportItemStage::UseMeteor(const MeteorDatabase& item) {
  engine::GameObject* hero = Hero();
  const engine::Template* source = engine::Templates::Find(item.meteorSource);
  if (!hero || !source) return false;
  const engine::Vector3 at = hero->transform().position();
  engine::Physics2D::OverlapCircleAll({at.x, at.y}, 10.0f, Mask(item.layerTarget), hits_);
  // The nearest target in the plane; none near: the hero's own place.
  engine::Vector3 aim = at;
  // A negative best means no target yet, so the first hit is always taken. With hits at distances
  // 6, 4 and 5, best goes to 6, then 4, and stays there.
  float best = -1.0f;
  for (engine::Collider2D* hit : hits_) {
    const engine::Vector3 p = hit->transform()->position();
    const float d = engine::Vector2::Distance({at.x, at.y}, {p.x, p.y});
    if (best < 0.0f || d < best) {
      best = d;
      aim = p;
    }
  }
  engine::GameObject* strike = PoolingManager::GetObjectPooled(source, aim);
  auto* meteor = strike ? strike->GetComponent<Meteor>() : nullptr;
  if (!meteor) return false;
  // Pooled objects are reused, so targets, damage and range are written for each strike rather
  // than left from an earlier one.
  meteor->layerTarget = Mask(item.layerTarget);
  meteor->damager = Damager(item.Damage(), this);
  meteor->Range = item.range;
  return true;
}

bool SupportItemStage::UseSoundWave(const SoundWaveDatabase& item) {
  engine::GameObject* hero = Hero();
  const engine::Template* source = engine::Templates::Find(item.soundWaveSource);
  if (!hero || !source) return false;
  // On a live hero the wave rides along; else it stays where the hero was.
  engine::GameObject* wave = nullptr;
  if (hero->activeInHierarchy()) {
    wave = PoolingManager::GetObjectPooled(source, &hero->transform());
    // Parented to the hero, a zero local position centres the wave on it.
    if (wave) wave->transform().localPosition(engine::Vector3::zero());
  } else {
    wave = PoolingManager::GetObjectPooled(source, hero->transform().position());
    // Detached with its world place kept, so the wave does not depend on a parent that may be
    // inactive.
    if (wave) wave->transform().SetParent(nullptr, true);
  }
  auto* pusher = wave ? wave->GetComponent<SoundWave>() : nullptr;
  if (!pusher) return false;
  wave->transform().localScale({5.0f, 5.0f, 5.0f});
  // The routine is started on the wave's own component, not on this stage object, and gets its
  // duration from the item.
  pusher->StartRoutine(pusher->IEAction(item.TimeAction()));
  return true;
}

bool SupportItemStage::UseSpeedup(const SpeedupDatabase& item) {
  engine::GameObject* hero = Hero();
  if (!hero) return false;
  // A missing state skips its part only.
  if (auto* speedup = hero->GetComponent<Hero_Speedup>()) speedup->Speedup(item.TimeSpeedup());
  if (auto* immune = hero->GetComponent<Hero_Immune>()) immune->Immunity(item.TimeSpeedup());
  return true;
}

// Only a missing hero makes this fail: the sound plays and true is returned even if the hero has
// no heal or shield component.
bool SupportItemStage::UseAngel(const AngelDatabase& item) {
  engine::GameObject* hero = Hero();
  if (!hero) return false;
  if (auto* heal = hero->GetComponent<Hero_Heal>()) heal->Heal(item.DamageHeal());
  AudioManager::PlaySoundStatic("heal");
  if (auto* shield = hero->GetComponent<Base_Shield>()) shield->Shield(item.TimeShield());
  return true;
}
