/*
 * Carries out what shots do on firing, on contact and on exploding, without keeping any state.
 * HitEach and Explode both end in Damage, so the search for a receiver sits in one place. The
 * mover, the finder and the target list stay the caller's; Explode refills that list before it
 * deals any damage.
 */
#include "GamePlay/Weapons/ShotHit.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Others/PointerMovement.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

bool ShotHit::OnLayer(const engine::Collider2D& other, engine::LayerMask mask) {
  return mask.Contains(other.gameObject()->layer());
}

bool ShotHit::Damage(engine::GameObject& target, Damager& damager) {
  auto* receiver = target.GetComponent<IDamageable>();
  if (!receiver) return false;
  receiver->TakeDamage(damager);
  return true;
}

int ShotHit::HitEach(const std::vector<engine::GameObject*>& targets, const Damager& damager) {
  int hit = 0;
  for (engine::GameObject* target : targets) {
    // Damage takes a mutable reference, so the copy has to be made inside the loop.
    Damager own = damager;
    if (Damage(*target, own)) ++hit;
  }
  return hit;
}

void ShotHit::Push(engine::Collider2D& other, engine::Vector2 force) {
  if (engine::Rigidbody2D* body = other.attachedRigidbody()) body->AddForce(force);
}

void ShotHit::FlyStraight(engine::Component& shot, PointerMovement* mover, engine::Vector3 point, bool turn,
                          std::function<void()> end) {
  engine::Transform& t = *shot.transform();
  const engine::Vector3 pos = t.position();
  engine::Vector2 d{point.x - pos.x, point.y - pos.y};
  // A point at the shot's own place gives a zero direction: the goal is then the start and the up
  // axis stays as it was.
  d = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
  if (turn && d.sqrMagnitude() > 0.0f) t.up(engine::Vector3(d));
  // From (1, 2) toward (4, 6) the direction is (0.6, 0.8) and the goal (13, 18).
  const engine::Vector3 goal{pos.x + d.x * 20.0f, pos.y + d.y * 20.0f, pos.z};
  // Without a mover nothing flies and `end` is not called.
  if (mover) mover->SetDestination(goal, std::move(end));
}

void ShotHit::Explode(Base_FindTarget& finder, std::vector<engine::GameObject*>& targets, const Damager& damager,
                      const engine::Template* effect, float scale) {
  finder.FindTargets(targets);
  HitEach(targets, damager);
  // The damage is already dealt here, so a missing effect changes only what is seen.
  if (!effect) return;
  if (engine::GameObject* e = PoolingManager::GetObjectPooled(effect, finder.transform()->position()))
    e->transform().localScale({scale, scale, scale});
}
