/*
 * Moves the bar between two states: detached and easing after target, or parented under it again
 * at the saved offset. OnEnable detaches it, and the late step reattaches it when the actor goes
 * inactive.
 */
#include "GamePlay/Character/BloodFollower.h"

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/GameExtension.h"

void BloodFollower::OnEnable() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;  // already detached: keeps its target
  target = parent->gameObject();
  // Must be read before SetParent, which rewrites the local position.
  offset = transform()->localPosition();
  transform()->SetParent(nullptr, true);
  transform()->position(parent->position());
}

void BloodFollower::OnLateUpdate() {
  engine::GameObject* t = target.get();
  if (!t) return;
  engine::Transform& self = *transform();
  if (!t->activeInHierarchy()) {
    self.SetParent(&t->transform(), false);
    self.localPosition(offset);
    return;
  }
  const engine::Vector3 goal = t->transform().position() + offset;
  // At 0.02 s a frame the bar covers a fifth of the remaining way; the clamp keeps frames longer
  // than 0.1 s from overshooting.
  const float f = engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
  self.position(self.position() + (goal - self.position()) * f);
  if (engine::GameObject* c = connectObj.get()) {
    const engine::Vector3 targetPos = t->transform().position();
    GameExtension::LookAt(c->transform(), engine::Vector3::left(), targetPos);
    const engine::Vector3 d = targetPos - self.position();
    c->transform().localScale({d.magnitude(), 1.0f, 1.0f});
  }
}
