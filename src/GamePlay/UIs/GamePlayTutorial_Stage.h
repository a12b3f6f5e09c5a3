#pragma once
// The first normal stage's lessons. Movement: the stick is hidden for 2 s,
// then (once no board or popup shows) the hero's speech board opens with the
// hand showing a drag on the raised stick, until the player steers; the boss
// speaks 3 s into the first boss fight. Skill: after 94 s of play, and again
// 10 s into the first boss fight, with a charge loaded the stage freezes with
// the hand on the hero's skill button until the player uses it. Auto-play,
// which has no player to answer, skips the lessons.
//
// The freeze is the tutorial factor of the time scale; leaving the stage in a
// freeze (or losing this component any other way) sets it back to 1.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class Hand;

class GamePlayTutorial_Stage : public engine::Component {
 public:
  engine::Ref<Hand> hand;  // may go before this component when the scene ends
  engine::Ref<engine::GameObject> buttonSkillHero;  // carries the hero's SkillLoader

  bool freezing() const { return freezing_; }

 public:  // hooks
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::Routine IEMovement();
  engine::Routine IESkill();
  // One freeze step; false when no charge was loaded (the lesson then ends).
  engine::Routine IEFreeze(bool* done);
  void EndFreeze();

  bool freezing_ = false;
};
