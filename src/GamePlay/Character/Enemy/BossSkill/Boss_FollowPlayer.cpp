/*
 * Lends the enemy motor a target for five seconds, then takes it away again.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_FollowPlayer.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"

void Boss_FollowPlayer::OnCreate() { motor = GetComponent<Enemy_Motor>(); }

float Boss_FollowPlayer::Action() {
  StartRoutine(IEAction());
  return 5.0f;
}

engine::Routine Boss_FollowPlayer::IEAction() {
  // A function, not a position, so the motor can look the hero up afresh while the chase lasts.
  if (motor) motor->SetTarget([] { return BossAim::Hero(); }, {});
  co_await engine::Wait::Seconds(5.0f);
  if (motor) motor->SetTarget({}, {});
}
