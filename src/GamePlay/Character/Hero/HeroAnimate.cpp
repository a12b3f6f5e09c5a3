#include "GamePlay/Character/Hero/HeroAnimate.h"

#include <vector>

#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

void HeroAnimate::OnCreate() {
  // The body's animator, the one that knows "run": the guns carry their own
  // (their shot's recoil), and so do some talent weapons' pieces.
  std::vector<engine::Animator*> animators;
  gameObject()->GetComponentsInChildren(animators, true);
  for (engine::Animator* a : animators)
    if (!a->GetComponent<Weapon_Attack>() && a->controller() && a->controller()->FindParameter("run") >= 0) {
      anim = a;
      break;
    }
  pos = transform()->position();
}

void HeroAnimate::OnLateUpdate() {
  const engine::Vector3 now = transform()->position();
  if (anim) anim->SetBool("run", (now - pos).sqrMagnitude() >= 1e-10f);
  pos = now;
}
