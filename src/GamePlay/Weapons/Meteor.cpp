/*
 * Turns two animation events into an impact: "Fire" sizes the explosion child, and "TakeDamage"
 * shakes the camera, hits the area and launches a pooled fire ball with the same damager and
 * target layers.
 */
#include "GamePlay/Weapons/Meteor.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Weapons/FireBall.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Meteor::Fire() {
  if (explosiveObj) explosiveObj->transform().localScale({Range, Range, Range});
}

void Meteor::TakeDamage() {
  CameraVibrate::Vibrate(0.5f);
  AreaHit();
  const engine::Vector3 p = transform()->position();
  engine::GameObject* o = PoolingManager::GetObjectPooled(fireballSource, p);
  auto* ball = o ? o->GetComponent<FireBall>() : nullptr;
  // The area hit is already done, so without a ball just the throw is skipped.
  if (!ball) return;
  ball->damager = damager;
  ball->layerTarget = layerTarget;
  engine::Vector2 d{p.x, p.y};
  d = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
  // From an impact at (3, 4), d is (0.6, 0.8) and the ball flies to (-27, -36). An impact exactly
  // at the origin gives a zero d, so the destination is the impact point itself.
  ball->Fire({p.x - d.x * 50.0f, p.y - d.y * 50.0f, p.z});
}

bool Meteor::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  if (name == "Fire") {
    Fire();
    return true;
  }
  if (name == "TakeDamage") {
    TakeDamage();
    return true;
  }
  return false;
}
