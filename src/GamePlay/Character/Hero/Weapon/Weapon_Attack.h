#pragma once
// Base of every weapon on the hero: the hero's main gun and each talent
// weapon. It owns the attack loop (Attack whenever `active` holds and the
// reload `timeAttack` has passed), the reaction to TalentChanged, the two
// multipliers every weapon shares (energyCube shortens reloads, bracer
// lengthens what weapons place) and the critical-hit roll. It also holds the
// turret aim helpers the aiming guns share.
//
// The loop: started by every OnObjectInited; it waits for the end of that
// frame, then: wait until active → Attack, t = 0 → count t up by the frame's
// game time until it reaches timeAttack (read anew each frame) → again. It
// keeps stepping while the stage is paused (frame time 0): a weapon switched
// on or reset during a pause fires at once, its reload runs once time runs.
#include <any>
#include <string_view>
#include <vector>

#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"
#include "Scripts/Others/EventListener.h"

namespace engine {
class Transform;
}
class Hero_Data;
class BracerDatabase;
class EnergyCubeDatabase;

class Weapon_Attack : public engine::Component, public IObjectInit {
 public:
  Hero_Data* data = nullptr;  // found upward at creation
  float t = 0.0f;             // game seconds since the last Attack
  float timeAttackMultiply = 1.0f;
  float timeLifeMultiply = 1.0f;
  const BracerDatabase* bracerDatabase = nullptr;
  const EnergyCubeDatabase* energyCubeDatabase = nullptr;
  // The sound of each shot the gun fires (repeat-guarded); none when empty.
  std::string_view shotSound;

  // Reload in seconds (base: 1 s times the energyCube multiplier).
  virtual float timeAttack() const { return timeAttackMultiply; }
  // Life of what the weapon places (base: 1 s times the bracer multiplier).
  virtual float timeLife() const { return timeLifeMultiply; }
  virtual bool active() const = 0;

  // Restarts the weapon: multipliers back to 1, a fresh attack loop, and the
  // first attack due at once.
  void OnObjectInited() override;
  // Makes a weapon waiting out its reload fire at its next check.
  void ResetAttack() { t = timeAttack(); }

 protected:
  virtual void Attack() = 0;
  // Plays `shotSound`, when the gun has one, at the moment a shot leaves it.
  void PlayShotSound() const;
  // One critical-hit roll: 0..99 below the equipment's crit percentage.
  bool crit() const;
  // The hero's damage for the current start (0 before the hero has started).
  float heroDamage() const;
  // A hit of `damage` with one critical roll: doubled and marked crit when it succeeds.
  Damager CritDamager(float damage);
  // Subscribes a TalentChanged handler of the weapon (removed when it is destroyed).
  void Listen(EventListener listener);
  // Whether a per-level array has an entry for `level` (1 based).
  template <typename T>
  static bool HasLevel(const std::vector<T>& values, int level) {
    return level >= 1 && static_cast<std::size_t>(level) <= values.size();
  }
  template <typename T>
  static T AtLevel(const std::vector<T>& values, int level) {
    return values[static_cast<std::size_t>(level - 1)];
  }

  // ---- turret aim, shared by the aiming guns
  // The rotation about the screen axis that turns the up axis (or the down
  // axis, `down`) onto the flat direction from `from` to `to`.
  static engine::Quaternion AimRotation(engine::Vector2 from, engine::Vector2 to, bool down = false);
  // Moves the body's world rotation toward `aim` by normalised interpolation
  // with fraction min(1, rate × frame time).
  static void TurnToward(engine::Transform& body, engine::Quaternion aim, float rate);
  // Angle in degrees between two rotations (0 when |dot| > 0.999999).
  static float AimAngle(engine::Quaternion a, engine::Quaternion b);
  // Turns the body's up axis toward `point` (seen from this weapon) and tells
  // whether it then faces it within `tolerance` degrees.
  bool TurnOnTarget(engine::Transform& body, engine::Vector2 point, float rate, float tolerance) const;
  // Turns the body's up axis toward the idle marker, when there is one.
  void TurnToHead(engine::Transform& body, const engine::Transform* head, float rate) const;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine IEAttack();
  void OnTalentChanged(const std::any& payload);

  std::vector<EventListener> listeners_;
};
