/*
 * Keeps the ring of saws turning and decides when it shows. Taking a level switches the ring on
 * and sets up its saws; an attack then shows them and, below level 6, sets the timer that puts
 * them away. The angle advances every update, shown or not, so the saws come out wherever the ring
 * has got to.
 */
#include "GamePlay/Character/Hero/Weapon/SawBlade/SawBlade_Attack.h"

#include <cmath>

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/SawBlade/Saw.h"
#include "Scripts/Datas/Talents/SawBladeDatabase.h"

void SawBlade_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<SawBladeDatabase>();
}

void SawBlade_Attack::OnStart() {
  Talent_Attack::OnStart();
  // Before `Activate(false)`, because `Show` passes its value to the animator only while
  // `activate` is set.
  Show(false);
  Activate(false);
}

void SawBlade_Attack::OnObjectInited() {
  Talent_Attack::OnObjectInited();
  // A new start of the same hero: the animator takes the stored state again.
  Show(show);
}

Damager SawBlade_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

void SawBlade_Attack::CountSaw(int value) {
  countSaw = value;
  // Saws past the count are switched off, so a smaller count also takes effect.
  for (std::size_t i = 0; i < saws.size(); ++i)
    if (saws[i]) saws[i]->gameObject()->SetActive(static_cast<int>(i) < value);
}

void SawBlade_Attack::Show(bool value) {
  show = value;
  if (activate && anim) anim->SetBool("activate", value);
}

void SawBlade_Attack::Activate(bool value) {
  activate = value;
  if (sawParent) sawParent->SetActive(value);
}

bool SawBlade_Attack::TakeLevel(int level) {
  if (!database || !HasLevel(database->countSaws, level)) return false;
  Activate(true);
  CountSaw(AtLevel(database->countSaws, level));
  forever = level == 6;
  // Worked out once for the level and handed to every saw, those switched off included.
  const Damager hit = damager();
  for (Saw* saw : saws) {
    if (!saw) continue;
    saw->damager = hit;
    saw->SetState(forever);
  }
  return true;
}

void SawBlade_Attack::Attack() {
  Show(true);
  // A put-away still pending from an earlier attack would hide these saws too soon, or hide the
  // ones that should now stay out for good.
  CancelInvoke("Deactive");
  if (!forever) Invoke("Deactive", timeLife(), [this] { Deactive(); });
}

void SawBlade_Attack::OnUpdate() {
  // Kept within one turn: a long stage must not wear out the float.
  delta = std::fmod(delta + speedRotate * engine::Time::deltaTime(), 2.0f * engine::Mathf::PI);
  const float r = Radius();
  // Bounded by the list as well as the count. With a count of 0 the body doesn't run, so the
  // division by `countSaw` is never reached.
  for (int i = 0; i < countSaw && static_cast<std::size_t>(i) < saws.size(); ++i) {
    // Whole degrees, the remainder dropped: three saws at 0, 120 and 240.
    const float angle = delta + static_cast<float>(i * 360 / countSaw) * engine::Mathf::Deg2Rad;
    if (Saw* saw = saws[static_cast<std::size_t>(i)])
      saw->transform()->localPosition({r * std::cos(angle), r * std::sin(angle), 0.0f});
  }
}
