/*
 * Stretches a bolt between a root point and a target, and moves it on to another target after each
 * damage event. Fire and Attack set the two ends, and LayOut, run again on each update, places,
 * turns and scales the sprite between them.
 */
#include "GamePlay/Weapons/LightningStrike.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"

engine::Vector2 LightningStrike::posCheck() const {
  // LayOut puts the transform at the bolt's middle, so FindTarget searches around that point and
  // not around either end.
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void LightningStrike::Fire(engine::Transform* rootTransform, engine::GameObject* newTarget) {
  root = rootTransform ? rootTransform->position() : transform()->position();
  target = newTarget;
  LayOut();
  spread = 3;
}

void LightningStrike::Attack(engine::Vector3 newRoot, engine::GameObject* newTarget) {
  root = newRoot;
  target = newTarget;
  LayOut();
}

void LightningStrike::OnUpdate() { LayOut(); }

void LightningStrike::LayOut() {
  engine::GameObject* t = target.get();
  // Without a target the bolt keeps its last shape.
  if (!t) return;
  const engine::Vector3 p = t->transform().position();
  const engine::Vector3 d{p.x - root.x, p.y - root.y, 0.0f};
  // A zero vector has no direction, so the rotation is left as it was when root and target
  // coincide.
  if (d.sqrMagnitude() > 0.0f) transform()->right(d);
  transform()->position((root + p) * 0.5f);
  // For a target 5.12 away along x, the scale is 2 and the middle lies 2.56 from the root.
  transform()->localScale({d.magnitude() / kSpriteLength, 1.0f, 1.0f});
}

void LightningStrike::TakeDamage() {
  engine::GameObject* hit = target.get();
  if (hit) ShotHit::Damage(*hit, damager);
  // With spread at 3, the first three hits lower it to 2, 1 and 0, and the fourth finds no jump
  // left and switches the bolt off.
  if (spread != 0) {
    if (engine::GameObject* next = FindTarget()) {
      --spread;
      // The search above ran from the old middle, before this call moves the bolt. If the previous
      // target is gone, the new bolt starts from the old root.
      Attack(hit ? hit->transform().position() : root, next);
      return;
    }
  }
  gameObject()->SetActive(false);
}

bool LightningStrike::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  if (name != "TakeDamage") return false;
  TakeDamage();
  return true;
}
