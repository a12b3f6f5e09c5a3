/*
 * Builds a state machine description by appending parameters, states and transitions under string
 * names, then checks it as a whole and turns the names into vector indices. The three Add calls
 * that append directly clear finalized_, and a Finalize that reaches its end sets it again. Names
 * may refer to states or parameters added later, because lookups wait until then. The Find
 * functions are linear scans shared by Finalize and by outside queries, with -1 meaning not found.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     bool defaultValue) {
  parameters_.push_back({std::move(name), type, defaultValue});
  finalized_ = false;
  return *this;
}

// The returned reference points into states_, so another AddState may reallocate the vector and
// leave it dangling. Adjust speed or other fields before adding the next state.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                            StateEndAction end, std::string nextState) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.end = end;
  s.nextState = std::move(nextState);
  states_.push_back(std::move(s));
  finalized_ = false;
  return states_.back();
}

// The reference is into transitions_ and lasts only until the next transition is added.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<TransitionCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  transitions_.push_back(std::move(t));
  finalized_ = false;
  return transitions_.back();
}

// An empty source name is the mark for any state; Finalize leaves fromIndex at -1 for it.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to,
                                                              std::vector<TransitionCondition> conditions) {
  return AddTransition({}, std::move(to), std::move(conditions));
}

// Stops at the first problem with finalized_ still false, though indices resolved up to then stay
// written. Each run resolves the indices afresh, so it can be repeated after a correction.
std::string AnimatorController::Finalize() {
  finalized_ = false;
  const std::string who = "controller \"" + name_ + "\"";
  if (states_.empty()) return who + ": no states";
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name.empty()) return who + " parameter " + std::to_string(i) + ": no name";
    for (std::size_t j = 0; j < i; ++j)
      if (parameters_[j].name == parameters_[i].name)
        return who + ": parameter \"" + parameters_[i].name + "\" is declared twice";
  }
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimatorState& s = states_[i];
    const std::string where = who + " state \"" + s.name + "\"";
    if (s.name.empty()) return who + " state " + std::to_string(i) + ": no name";
    for (std::size_t j = 0; j < i; ++j)
      if (states_[j].name == s.name) return where + ": declared twice";
    // Comes before the clip is dereferenced below. The substitute has length 0, so a looping state
    // without a clip is refused by the loop check.
    if (!s.clip) s.clip = std::make_shared<AnimationClip>(s.name, 0.0f);
    if (std::string e = s.clip->Validate(); !e.empty()) return where + ": " + e;
    if (!std::isfinite(s.speed) || s.speed < 0.0f) return where + ": speed must be 0 or more";
    // Written as a negated comparison so that a NaN length fails too.
    if (s.end == StateEndAction::Loop && !(s.clip->length() > 0.0f))
      return where + ": a looping state needs a clip longer than 0 seconds";
    s.nextIndex = -1;
    if (s.end == StateEndAction::Next) {
      s.nextIndex = FindState(s.nextState);
      if (s.nextIndex < 0) return where + ": unknown next state \"" + s.nextState + "\"";
    }
  }
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    AnimatorTransition& t = transitions_[i];
    const std::string where = who + " transition " + std::to_string(i) + " (" + (t.from.empty() ? "any" : t.from) +
                              " -> " + t.to + ")";
    // Since -1 also stands for any state, an unknown source name must be an error here; otherwise
    // a misspelt one would match every state.
    t.fromIndex = -1;
    if (!t.from.empty()) {
      t.fromIndex = FindState(t.from);
      if (t.fromIndex < 0) return where + ": unknown state \"" + t.from + "\"";
    }
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0) return where + ": unknown state \"" + t.to + "\"";
    // With an empty list, "all conditions hold" would be true at every check.
    if (t.conditions.empty()) return where + ": no conditions";
    for (TransitionCondition& c : t.conditions) {
      c.index = FindParameter(c.parameter);
      if (c.index < 0) return where + ": unknown parameter \"" + c.parameter + "\"";
    }
  }
  // Index 0 exists because an empty states_ was refused at the top.
  defaultState_ = defaultStateName_.empty() ? 0 : FindState(defaultStateName_);
  if (defaultState_ < 0) return who + ": unknown default state \"" + defaultStateName_ + "\"";
  finalized_ = true;
  return {};
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives the clip's own length, not divided by the state's speed. A known state without a clip
// gives 0 before Finalize.
float AnimatorController::StateLength(std::string_view stateName) const {
  const int i = FindState(stateName);
  return i < 0 ? -1.0f : states_[static_cast<std::size_t>(i)].length();
}

// Compares the clip's name, not the state's, and takes the first match in authoring order. Clips
// can still be null before Finalize.
float AnimatorController::ClipLength(std::string_view clipName) const {
  for (const AnimatorState& s : states_)
    if (s.clip && s.clip->name() == clipName) return s.clip->length();
  return -1.0f;
}

}  // namespace engine
