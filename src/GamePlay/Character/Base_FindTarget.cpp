/*
 * Turns a physics circle query into a list of valid targets: the world fills colliders_,
 * AcceptTarget filters each collider's object, and FindTarget takes the first of the result. The
 * buffers are members, so a query overwrites what the previous one left.
 */
#include "GamePlay/Character/Base_FindTarget.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/IVisible.h"
#include "Scripts/Others/GameExtension.h"

std::vector<engine::GameObject*> Base_FindTarget::FindTargets() {
  std::vector<engine::GameObject*> out;
  FindTargets(out);
  return out;
}

void Base_FindTarget::FindTargets(std::vector<engine::GameObject*>& out) {
  out.clear();
  engine::Scene* scene = gameObject()->scene();
  if (!scene) return;
  scene->Extension<engine::PhysicsWorld2D>().OverlapCircleAll(posCheck(), range(), layerTarget, colliders_);
  for (engine::Collider2D* c : colliders_) {
    engine::GameObject* o = c->gameObject();
    if (AcceptTarget(*o)) out.push_back(o);
  }
}

engine::GameObject* Base_FindTarget::FindTarget() {
  // found_ is emptied even when there is no scene, so a failed search gives null and not the
  // previous target.
  FindTargets(found_);
  return found_.empty() ? nullptr : found_.front();
}

bool Base_FindTarget::AcceptTarget(const engine::GameObject& target) const {
  if (!target.activeInHierarchy()) return false;
  const engine::Vector3 p = target.transform().position();
  // Measures to the object's position, not to the collider that was hit: at range 5, an object 4.9
  // away passes and one 5 away does not.
  if (engine::Vector2::Distance(posCheck(), {p.x, p.y}) >= range()) return false;
  if (const auto* data = target.GetComponent<Base_Data>(); data && data->hp <= 0.0f) return false;
  if (const auto* visible = target.GetComponent<IVisible>(); visible && !visible->IsVisible()) return false;
  return GameExtension::EqualsLayer(target, layerTarget);
}
