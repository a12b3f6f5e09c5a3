#include "GamePlay/Character/Hero/HeroAnimate.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

void HeroAnimate::OnCreate() {
  anim = GetComponentInChildren<engine::Animator>(true);
  pos = transform()->position();
}

void HeroAnimate::OnLateUpdate() {
  const engine::Vector3 now = transform()->position();
  if (anim) anim->SetBool("run", (now - pos).sqrMagnitude() >= 1e-10f);
  pos = now;
}
