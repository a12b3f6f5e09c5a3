/*
 * Plugs a hero lookup into the Enemy_Motor found on creation. The lookup yields null without a
 * loader or a hero, and the motor then skips its step but keeps the target function.
 */
#include "GamePlay/Character/Enemy/Enemy_FollowUpPlayer_Controller.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

void Enemy_FollowUpPlayer_Controller::OnCreate() { motor = GetComponent<Enemy_Motor>(); }

void Enemy_FollowUpPlayer_Controller::OnObjectInited() {
  if (!motor) return;
  motor->SetTarget(
      []() -> engine::Transform* {
        auto* loader = GamePlay_LoadCharacter::Instance();
        engine::GameObject* hero = loader ? loader->hero() : nullptr;
        return hero ? &hero->transform() : nullptr;
      },
      {});
}
