/*
 * Alternates between throwing debris to the walls and calling it back. Action only starts the
 * animation and the cooldown; the animation's events then run Fire or Return. The debrises list
 * links the two, and also lets the boss's end switch off what is still out.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Action12.h"

#include <engine/anim/Animator.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Character/Enemy/BossSkill/DebrisBoss12.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Boss_Action12::OnCreate() {
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
  debrises.reserve(posThrows.size() * 2);
}

void Boss_Action12::OnStart() {
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

// Returns 5 at once, while the routine keeps CanAction false for 20 s.
float Boss_Action12::Action() {
  StartRoutine(IEAction());
  return 5.0f;
}

engine::Routine Boss_Action12::IEAction() {
  // The flag flips at each use, so the first plays "attack", the second "attack2" and so on.
  if (anim) anim->Play(attacking ? "attack2" : "attack");
  attacking = !attacking;
  action = true;
  co_await engine::Wait::Seconds(20.0f);
  action = false;
}

void Boss_Action12::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "attack") Fire();
  if (eventName == "return") Return();
}

void Boss_Action12::Fire() {
  engine::Scene* scene = gameObject()->scene();
  if (!scene) return;
  const engine::Vector3 center = transform()->position();
  for (engine::Transform* point : posThrows) {
    if (!point) continue;
    const engine::Vector2 up(point->up());
    // Looks for a wall up to 100 units from the boss along the point's up axis; a point that finds
    // none throws nothing.
    const engine::RaycastHit2D hit =
        scene->Extension<engine::PhysicsWorld2D>().Raycast(engine::Vector2(center), up, 100.0f, layerWall);
    if (!hit) continue;
    engine::GameObject* o = PoolingManager::GetObjectPooled(debrisSource, point->position());
    auto* debris = o ? o->GetComponent<DebrisBoss12>() : nullptr;
    if (!debris) continue;
    o->transform().rotation(point->rotation());
    debris->damager = Damager(damageFire, this);
    debris->layerTarget = layerTarget;
    const engine::Vector2 toCenter = engine::Vector2(center) - hit.point;
    // The goal lies one unit short of the wall: a hit 8 units away gives 7 units from the boss.
    // Closer than 1 unit, that step would pass the boss, so its own place is used.
    const engine::Vector2 goal =
        toCenter.magnitude() < 1.0f ? engine::Vector2(center) : hit.point + toCenter.normalized();
    debris->Fire({goal.x, goal.y, center.z});
    debris->master = gameObject();
    debrises.emplace_back(debris);
  }
}

void Boss_Action12::Return() { StartRoutine(IEReturn()); }

engine::Routine Boss_Action12::IEReturn() {
  // Goes by index and checks the size again after each wait, because the list can grow or be
  // cleared meanwhile, which would break an iterator.
  for (std::size_t i = 0; i < debrises.size(); ++i) {
    if (DebrisBoss12* d = debrises[i].get()) d->Return();
    // Recalls come one by one: four entries start at 0, 0.4, 0.8 and 1.2 s.
    co_await engine::Wait::Seconds(0.4f);
  }
  debrises.clear();
}

void Boss_Action12::OnObjectDestroyed() {
  for (auto& ref : debrises)
    if (DebrisBoss12* d = ref.get()) d->gameObject()->SetActive(false);
  debrises.clear();
}
