/*
 * Turns the time one hero spends in the trigger into a single rescue. Entering stores the hero and
 * shows an empty bar, each update advances it, and leaving clears the hero again. Once used is
 * set, all three handlers return early until Init clears it, so a pooled hostage needs Init before
 * it can be rescued again.
 */
#include "GamePlay/Character/Hostage/Hostage.h"

#include <string>

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hostage/HostageFlag.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Others/LoaderArc.h"
#include "Scripts/Others/AudioManager.h"

namespace {
// Whether the collider belongs to the live hero object itself (not a
// companion, a drone or a part of the hero).
bool IsHero(const engine::Collider2D& other) {
  const engine::GameObject* o = other.gameObject();
  auto* loader = GamePlay_LoadCharacter::Instance();
  return loader && loader->hero() == o && o->activeInHierarchy();
}
}  // namespace

void Hostage::OnCreate() {
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Hostage::Init() {
  hero = nullptr;
  t = 0.0f;
  used = false;
  if (loadObj) loadObj->SetActive(false);
}

void Hostage::Off() { gameObject()->SetActive(false); }

bool Hostage::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  if (name != "Off") return false;
  Off();
  return true;
}

void Hostage::OnTriggerEnter2D(engine::Collider2D& other) {
  // A repeated entry while a hero is held is ignored; otherwise it would set t back to 0.
  if (used || hero.get() || !IsHero(other)) return;
  hero = other.gameObject();
  if (loadObj) loadObj->SetActive(true);
  if (loader) loader->fillAmount(0.0f);
  t = 0.0f;
}

void Hostage::OnTriggerExit2D(engine::Collider2D& other) {
  if (used || !hero.get() || other.gameObject() != hero.get()) return;
  if (loadObj) loadObj->SetActive(false);
  hero = nullptr;
}

void Hostage::OnUpdate() {
  if (used || !hero.get()) return;
  // The rescue comes one update after t reaches timeLoad, because this branch returns. A timeLoad
  // of 0 skips the branch, and with it the division by zero.
  if (t < timeLoad) {
    t += engine::Time::deltaTime();
    if (loader) loader->fillAmount(t / timeLoad);
    return;
  }
  Rescued();
}

void Hostage::Rescued() {
  GamePlay_Data::CountRescuedTournament(GamePlay_Data::CountRescuedTournament() + 1);
  if (anim) anim->Play("rescued");
  AudioManager::PlaySoundStatic(engine::Random::Range(1, 3) == 1 ? "rescued_1" : "rescued_2");
  hero = nullptr;
  used = true;
  if (loadObj) loadObj->SetActive(false);
  // The spot becomes free for a new group only when the last hostage of its list has been removed.
  if (flag) flag->Remove(gameObject());
}
