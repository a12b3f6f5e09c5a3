#pragma once
// An animator controller: the shared description of a state machine.
//
// States have a name, a clip (its length in seconds), a speed factor, and what
// happens at the clip's end: loop, go on to a next state (the remaining time of
// the frame carries over), deactivate or destroy the object, or hold the last
// frame. Parameters are bools and triggers. Transitions go from one state, or
// from any state, to a state when all their conditions hold (a bool equals a
// value, a trigger is set); firing consumes the transition's triggers. They are
// checked once per animator update, any-state transitions first, each group in
// authoring order; an any-state transition does not re-enter the state it
// leads to unless it says so.
//
// Author with the Add* calls (or load JSON, AnimationLoader.h), then Finalize:
// it validates the clips and resolves names to indices. Animators take only
// finalised controllers, which are shared read-only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };
enum class StateEndAction { Hold, Loop, Next, Deactivate, Destroy };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // never null once finalised (an empty clip of length 0 when none)
  float speed = 1.0f;
  StateEndAction end = StateEndAction::Hold;
  std::string nextState;  // for StateEndAction::Next
  int nextIndex = -1;     // resolved by Finalize

  float length() const { return clip ? clip->length() : 0.0f; }
  bool loops() const { return end == StateEndAction::Loop; }
};

struct TransitionCondition {
  std::string parameter;
  bool value = true;   // bools: the value to match; triggers: unused (set)
  int index = -1;      // resolved by Finalize
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool canTransitionToSelf = false;  // any-state transitions only
  int fromIndex = -1;                // -1: any state (resolved by Finalize)
  int toIndex = -1;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // ---- authoring (before Finalize)
  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
  // The first state added is the default unless SetDefaultState names another.
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                          StateEndAction end = StateEndAction::Hold, std::string nextState = {});
  AnimatorTransition& AddTransition(std::string from, std::string to, std::vector<TransitionCondition> conditions);
  AnimatorTransition& AddAnyStateTransition(std::string to, std::vector<TransitionCondition> conditions);
  void SetDefaultState(std::string name) { defaultStateName_ = std::move(name); }

  // Validates and resolves; returns an empty string on success, else the first problem.
  std::string Finalize();
  bool finalized() const { return finalized_; }

  // ---- queries
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  // Clip length in seconds of a state, or -1 for an unknown state.
  float StateLength(std::string_view stateName) const;
  // Length of a clip by its name, or -1 when no state uses such a clip.
  float ClipLength(std::string_view clipName) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultStateName_;
  int defaultState_ = -1;
  bool finalized_ = false;
};

}  // namespace engine
