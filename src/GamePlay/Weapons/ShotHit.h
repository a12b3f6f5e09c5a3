#pragma once
// What every shot, beam and strike does to a collider it meets: the damage of
// a hit goes through the collider object's IDamageable (none: no damage), and
// a push is one force on the collider's attached body (none: no push).
#include <functional>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Layers.h>

namespace engine {
class Collider2D;
class Component;
class GameObject;
struct Template;
}  // namespace engine

class Base_FindTarget;
class Damager;
class PointerMovement;

class ShotHit {
 public:
  // Whether the collider's object is on one of the layers.
  static bool OnLayer(const engine::Collider2D& other, engine::LayerMask mask);
  // The object's IDamageable takes the record; false when it has none.
  static bool Damage(engine::GameObject& target, Damager& damager);
  // Each target's IDamageable takes its own copy of the record (what one
  // receiver does to it never reaches the next); the count that had one.
  static int HitEach(const std::vector<engine::GameObject*>& targets, const Damager& damager);
  // A force on the collider's attached body, when it has one.
  static void Push(engine::Collider2D& other, engine::Vector2 force);
  // The straight flight of 20 units from where the shot stands toward `point`
  // (in the x-y plane, depth kept), whatever the point's distance; a point
  // at the shot's own place ends the flight at the next frame. With `turn`
  // the shot's up axis points along the flight.
  static void FlyStraight(engine::Component& shot, PointerMovement* mover, engine::Vector3 point, bool turn,
                          std::function<void()> end);
  // An explosion: every target of the finder (into `targets`, reused) takes
  // its own copy of the record (what one receiver does to it never reaches
  // the next), and the effect, when there is one, is taken from the pool at
  // the finder and scaled uniformly to `scale`.
  static void Explode(Base_FindTarget& finder, std::vector<engine::GameObject*>& targets, const Damager& damager,
                      const engine::Template* effect, float scale);
};
