/*
 * Strikes once, then holds a timed state. Action restarts IEAction, which calls DamageScreen
 * before it waits on the base's countdown. IsSkilling is the one switch for the look, the ring and
 * the animation, so start, end and destruction go through the same code.
 */
#include "GamePlay/Character/Hero/Skills/Megan_Skill.h"

#include <engine/anim/Animator.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/Physics2D.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Camera/LightScreen.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Datas/Characters/MeganData.h"
#include "Scripts/Others/AudioManager.h"

// While camView is null, IsInScreen turns down every point and DamageScreen hurts nothing.
void Megan_Skill::OnStart() { camView = CameraManager::GetCamera("main"); }

float Megan_Skill::timeAction() const { return TimeOf<MeganData>(); }

void Megan_Skill::Action() {
  Hero_Skill::Action();
  StopAllRoutines();
  StartRoutine(IEAction());
}

engine::Routine Megan_Skill::IEAction() {
  AudioManager::PlaySoundStatic("megan_skill");
  DamageScreen();
  co_await StartRoutine(IECountdown(timeAction(), loader));
}

void Megan_Skill::DamageScreen() {
  LightScreen::Action(1.0f);
  CameraVibrate::Vibrate(1.0f);
  engine::Physics2D::OverlapCircleAll(transform()->position(), 40.0f, layerTarget, colliders_);
  for (engine::Collider2D* c : colliders_) {
    engine::GameObject* o = c->gameObject();
    // The circle is a first, wide sweep; this narrows it by the object's position, so a large
    // target centred outside the view is spared.
    if (!IsInScreen(o->transform().position())) continue;
    if (auto* target = o->GetComponent<IDamageable>()) {
      // A new record per target keeps one hit's changes from the next.
      Damager hit = damager();
      target->TakeDamage(hit);
    }
  }
}

bool Megan_Skill::IsInScreen(engine::Vector3 p) const {
  if (!camView || engine::Screen::height() <= 0) return false;
  const engine::Vector3 c = camView->transform()->position();
  const float h = camView->orthographicSize;
  // Half the view's width from half its height: 10 at 1920 by 1080 gives about 17.8.
  const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  return c.x - w < p.x && p.x < c.x + w && c.y - h < p.y && p.y < c.y + h;
}

void Megan_Skill::IsSkilling(bool value) {
  Hero_Skill::IsSkilling(value);
  if (engine::GameObject* o = angryObj.get()) o->SetActive(value);
  if (engine::GameObject* o = loaderObj.get()) o->SetActive(value);
  if (anim && gameObject()->activeInHierarchy()) anim->Play(value ? "skill" : "idle");
}
