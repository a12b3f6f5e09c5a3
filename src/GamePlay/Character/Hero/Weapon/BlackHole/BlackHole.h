#pragma once
// A black hole: from Action on it strikes every enemy inside Range every
// timeImpact seconds while its timeLife lasts, and each strike starts one
// more pull on each enemy it struck: a pull drags the enemy toward the
// centre at 2 units a second until the black hole ends or the enemy dies.
// Bosses are struck but never dragged. Its strikes start once per Action,
// whoever calls Absorb (its animation, or Action itself). It ends when its
// life is over.
#include <string_view>
#include <utility>
#include <vector>

#include <engine/anim/AnimationEvent.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

namespace engine {
class ParticleEmitter;
class Rigidbody2D;
}  // namespace engine
class Base_Data;

class BlackHole : public Base_FindTarget, public engine::IAnimationEventReceiver {
 public:
  std::vector<engine::ParticleEmitter*> particles;  // template
  float Range = 3.0f;
  float timeLife = 5.0f;
  float timeImpact = 1.0f;
  Damager damager;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
  void Action(engine::Vector3 point);
  // Pulls running now (several on one enemy struck several times).
  std::size_t pulls() const;
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 public:  // hooks
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // The pulls on one enemy, in the order of the strike that first reached
  // it: one entry per enemy however often it was struck, so that the list
  // grows with the crowd in range, not with every strike.
  struct Pull {
    engine::Ref<engine::GameObject> target;
    engine::Rigidbody2D* body;
    Base_Data* data;
    int count;  // pulls running on it
  };
  void SetDuration(float time);
  void Absorb();
  void Strike();
  engine::Routine IEAbsorb();
  std::vector<Pull> pulls_;                  // reused: no allocation once warm
  std::vector<engine::GameObject*> found_;   // reused by every strike
  std::vector<std::pair<engine::GameObject*, std::size_t>> byObject_;  // pulls_ by target, for a strike
  engine::RoutineHandle absorbing_;
  float left_ = 0.0f;  // game seconds until the black hole ends
};
