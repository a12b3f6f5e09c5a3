/*
 * Steers an enemy by asking the target function for a goal on every step, then moving ahead and
 * turning the body toward it. SetTarget takes the first step itself, and OnUpdate takes the rest
 * while a target function is set.
 */
#include "GamePlay/Character/Enemy/Enemy_Motor.h"

#include <cmath>

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "Scripts/Datas/GameSetup.h"

void Enemy_Motor::OnCreate() {
  if (!movement) movement = GetComponent<CharacterPointerMovement>();
  affect = GetComponent<Enemy_Affect>();
  if (!body) body = transform();
  // Worked out once on creation, so an enemy that already exists keeps its factor if the mode or
  // level changes later.
  speedWithHardLevel =
      (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel != GameLevel::normal) ? 1.2f : 1.0f;
}

float Enemy_Motor::speedCurrent() const {
  return speedWithHardLevel * (speed * ((affect && affect->IsFreeze()) ? 0.0f : 1.0f));
}

void Enemy_Motor::SetTarget(std::function<engine::Transform*()> newTarget, std::function<void()> onArrive) {
  target = std::move(newTarget);
  callback = std::move(onArrive);
  if (target)
    Step();
  else if (movement)
    movement->Stop();
}

void Enemy_Motor::OnUpdate() {
  if (target) Step();
}

void Enemy_Motor::Step() {
  engine::Transform* goal = target();
  if (!goal || !movement) return;
  const engine::Vector3 pos = transform()->position();
  const engine::Vector2 diff = engine::Vector2(goal->position()) - engine::Vector2(pos);
  if (diff.magnitude() <= 0.1f) return;
  // Stored before the check below, so a frozen enemy's zero also reaches the movement component.
  movement->speed = speedCurrent();
  if (!(movement->speed > 0.0f)) return;
  // The point lies along the facing, not at the goal, so the enemy swings round in a curve while
  // the rotation below catches up.
  movement->SetDestination(pos + body->right(), callback);
  const float angle = std::atan2(diff.y, diff.x) * engine::Mathf::Rad2Deg;
  body->rotation(engine::Quaternion::Lerp(body->rotation(), engine::Quaternion::Euler(0.0f, 0.0f, angle),
                                          speedRotate * engine::Time::deltaTime()));
}
