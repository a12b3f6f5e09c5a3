/*
 * Arms an enemy when the hero comes close and lets its animation decide when it blows up. OnUpdate
 * sets the explosive flag and plays "attack"; the clip's event comes back through the event
 * catcher to Explode(), which deals the damage and removes the enemy.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive_FindTarget.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Enemy_Explosive::OnCreate() {
  Enemy_Skill::OnCreate();
  if (!findTarget) findTarget = GetComponent<Enemy_Explosive_FindTarget>();
  if (!objectInit) objectInit = GetComponent<ObjectInit>();
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
}

void Enemy_Explosive::OnStart() {
  Enemy_Skill::OnStart();
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

void Enemy_Explosive::OnObjectInited() {
  // Clears the latch, so an enemy that is inited again can arm once more.
  explosive = false;
  if (rangeObj) rangeObj->transform().localScale({range, range, range});
}

void Enemy_Explosive::OnUpdate() {
  // Once armed it stays armed, even if the hero walks away; without this check "attack" would
  // restart every frame.
  if (explosive) return;
  engine::Transform* hero = BossAim::Hero();
  if (!hero) return;
  if (engine::Vector2::Distance(engine::Vector2(hero->position()), engine::Vector2(transform()->position())) >= range)
    return;
  explosive = true;
  if (anim) anim->Play("attack");
}

void Enemy_Explosive::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "explosive") Explode();
}

void Enemy_Explosive::Explode() {
  // Knocked down during the fuse: its death routine ends it this frame.
  if (const auto* data = GetComponent<Base_Data>(); data && !data->isLife()) return;
  // An event that arrives after the enemy has been switched off must not blast or end it a second
  // time.
  if (!gameObject()->activeInHierarchy()) return;
  if (findTarget) {
    // Radius and layers are set before the call because ShotHit::Explode is handed this finder.
    // Without a finder there is no blast, but the enemy still ends below.
    findTarget->Range = rangeExplosive;
    findTarget->layerTarget = layerTarget;
    ShotHit::Explode(*findTarget, targets_, damager(), explosiveSource, rangeExplosive);
  }
  // With an ObjectInit the end goes through DestroyObject(); plain deactivation serves only
  // objects that have none.
  if (objectInit)
    objectInit->DestroyObject();
  else
    gameObject()->SetActive(false);
}
