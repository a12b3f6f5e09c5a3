/*
 * Switches an enemy between buried and surfaced by its distance to the hero, measured on every
 * update. Layer and broken ground are set again each time, while the animation starts only on a
 * change.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Burrowed.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"

void Enemy_Burrowed::OnCreate() {
  layer = gameObject()->layer();
  layerInVisible = engine::Layers::NameToLayer("Default");
  // An unknown layer name comes back negative, which is no usable layer, so layer 0 stands in.
  if (layerInVisible < 0) layerInVisible = 0;
}

// Makes the next Show() play its state even if the burrowing is the same as before the
// deactivation.
void Enemy_Burrowed::OnEnable() { shown_ = false; }

void Enemy_Burrowed::OnUpdate() {
  engine::Transform* hero = BossAim::Hero();
  // No hero counts as far; a hero at exactly 5 units brings the enemy up.
  const bool far =
      !hero || engine::Vector2::Distance(engine::Vector2(hero->position()), engine::Vector2(transform()->position())) > rangeAppear;
  Show(far);
}

void Enemy_Burrowed::Show(bool underground) {
  gameObject()->layer(underground ? layerInVisible : layer);
  if (landBroken) landBroken->SetActive(underground);
  // A state is entered when the burrowing changes, so that its clip plays on
  // instead of restarting every frame.
  if (shown_ && underground == burrowed_) return;
  shown_ = true;
  burrowed_ = underground;
  if (anim) anim->Play(underground ? "disappear" : "appear");
}
