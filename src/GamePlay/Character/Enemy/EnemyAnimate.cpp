/*
 * Copies the walker's isMoving into the animator's "moving" flag on every update; if either
 * component is missing, nothing is written.
 */
#include "GamePlay/Character/Enemy/EnemyAnimate.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/CharacterPointerMovement.h"

void EnemyAnimate::OnCreate() {
  movement = gameObject()->GetComponentInParent<CharacterPointerMovement>();
  anim = GetComponent<engine::Animator>();
}

void EnemyAnimate::OnUpdate() {
  if (anim && movement) anim->SetBool("moving", movement->isMoving);
}
