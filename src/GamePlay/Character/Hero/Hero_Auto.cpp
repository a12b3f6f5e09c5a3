/*
 * Moves a companion a share of the remaining way to its slot each frame and turns its body along
 * the last step taken. The hero is looked up on every call, and without one the companion stays
 * where it is.
 */
#include "GamePlay/Character/Hero/Hero_Auto.h"

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

namespace {
const engine::GameObject* LiveHero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}
}  // namespace

void Hero_Auto::SetImediatePosition() {
  if (const engine::GameObject* hero = LiveHero()) transform()->position(hero->transform().position() + offset);
}

void Hero_Auto::OnUpdate() {
  const engine::GameObject* hero = LiveHero();
  if (!hero) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 place = hero->transform().position() + offset;
  const engine::Vector3 pos = transform()->position();
  const engine::Vector2 step{pos.x - oldPos.x, pos.y - oldPos.y};
  if (body && step.magnitude() > 0.00001f) {
    // The angle is measured from up, so moving up gives 0 degrees and moving right gives -90.
    const float angle = engine::Vector2::SignedAngle(engine::Vector2::up(), step.normalized());
    const engine::Quaternion look = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
    body->rotation(engine::Quaternion::Lerp(body->rotation(), look, engine::Mathf::Clamp01(10.0f * dt)));
  }
  // Inside 0.1 units oldPos stays as it was too, so the body goes on turning toward the last
  // step's direction after the companion stops.
  if (engine::Vector2::Distance(pos, place) > 0.1f) {
    oldPos = pos;
    transform()->position(engine::Vector3::Lerp(pos, place, 10.0f * dt));
  }
}
