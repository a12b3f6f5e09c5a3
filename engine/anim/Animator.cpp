/*
 * Runs one state machine per object: Step checks parameter transitions, raises the events of a
 * fresh entry, advances time through AdvanceState and finally writes the pose with Sample.
 * EnterState is the one place that switches to a state; it only records the change and leaves
 * entryPending_ set for Step to act on. Event handlers may call back into this object at any
 * dispatch, so FireRange compares generation_ before and after and reports through Outcome whether
 * the caller may go on. Channel targets are looked up lazily, per state, the first time that state
 * is sampled.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// A handler that keeps replaying a state with events at its start would never
// let Step return; past this many entries in one Step the next waits a frame.
constexpr int kMaxEntriesPerStep = 16;
// Loop passes with events per Step; a tiny clip on a long frame skips the rest.
constexpr int kMaxPassesPerStep = 256;
// Has static storage because currentStateName returns a reference, which must stay valid when
// there is no controller.
const std::string kNoName;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller, AnimatorUpdateMode mode)
    : updateMode(mode) {
  SetController(std::move(controller));
}

// One budget of eight messages covers all kinds of warning for this animator and is not refilled,
// so a problem repeated every frame cannot flood the log. The counter is mutable so that const
// getters can warn too.
void Animator::Warn(const std::string& text) const {
  if (warningsLeft_ <= 0) return;
  --warningsLeft_;
  const std::string& who = gameObject() ? gameObject()->name() : kNoName;
  Log::Warning("Animator on \"" + who + "\": " + text);
}

// A rejected controller leaves the present one running. Null is accepted and returns true: it
// empties the animator, and Step then does nothing. The generation rises even for null, so an
// event range that is being raised stops when a handler swaps the controller.
bool Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller && !controller->finalized()) {
    Warn("controller \"" + controller->name() + "\" is not finalised; ignored");
    return false;
  }
  controller_ = std::move(controller);
  ++generation_;
  bindings_.clear();
  params_.clear();
  current_ = -1;
  if (!controller_) return true;
  // Both arrays run parallel to the controller's lists and must be sized before ResetToDefault,
  // which writes params_ by index.
  bindings_.resize(controller_->states().size());
  params_.resize(controller_->parameters().size());
  ResetToDefault();
  return true;
}

// Negative, infinite and NaN speeds all become 0, which freezes time, so the clip never runs
// backwards.
void Animator::speed(float value) { speed_ = (std::isfinite(value) && value > 0.0f) ? value : 0.0f; }

// Triggers start unset whatever their defaultValue says; only bools take it.
void Animator::ResetToDefault() {
  if (!controller_) return;
  const auto& ps = controller_->parameters();
  for (std::size_t i = 0; i < ps.size(); ++i)
    params_[i] = ps[i].type == AnimatorParameterType::Bool && ps[i].defaultValue ? 1 : 0;
  EnterState(controller_->defaultState(), 0.0, false);
}

// carriesTime tells Step whether the rest of the frame's time belongs to the new state (a next
// state) or is dropped (Play, transitions, reset).
void Animator::EnterState(int index, double startTime, bool carriesTime) {
  current_ = index;
  passTime_ = startTime;
  elapsed_ = startTime;
  finished_ = false;
  entryPending_ = true;
  entryCarriesTime_ = carriesTime;
  ++generation_;
  // Forgetting the last sprite key makes the next Sample write the sprite again, even if the state
  // restarts on the same key.
  if (index >= 0 && static_cast<std::size_t>(index) < bindings_.size())
    for (ChannelBinding& b : bindings_[static_cast<std::size_t>(index)].channels)
      b.lastSpriteKey = static_cast<std::size_t>(-1);
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!controller_) {
    Warn("Play(\"" + std::string(stateName) + "\") without a controller");
    return false;
  }
  const int index = controller_->FindState(stateName);
  if (index < 0) {
    Warn("Play: no state \"" + std::string(stateName) + "\"");
    return false;
  }
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(index)];
  double n = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
  // A looping state given 2.25 starts at 0.25, and -0.25 wraps to 0.75; a non-looping one given
  // 1.5 starts at 1. With a 2 s clip, 0.25 becomes a start time of 0.5 s.
  if (s.loops())
    n -= std::floor(n);
  else
    n = std::clamp(n, 0.0, 1.0);
  EnterState(index, n * s.length(), false);
  return true;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0 && layer != -1) {
    Warn("Play: layer " + std::to_string(layer) + " does not exist");
    return false;
  }
  return Play(stateName, normalizedTime);
}

bool Animator::HasState(std::string_view stateName) const {
  return controller_ && controller_->FindState(stateName) >= 0;
}

float Animator::GetStateLength(std::string_view stateName) const {
  return controller_ ? controller_->StateLength(stateName) : -1.0f;
}

const std::string& Animator::currentStateName() const {
  if (!controller_ || current_ < 0) return kNoName;
  return controller_->states()[static_cast<std::size_t>(current_)].name;
}

bool Animator::IsInState(std::string_view stateName) const {
  return controller_ && current_ >= 0 && currentStateName() == stateName;
}

float Animator::currentStateLength() const {
  if (!controller_ || current_ < 0) return 0.0f;
  return controller_->states()[static_cast<std::size_t>(current_)].length();
}

float Animator::normalizedTime() const {
  const float len = currentStateLength();
  // A clip without length has no ratio to report, so it counts as 0 until its entry has been
  // handled in Step and as 1 afterwards.
  if (!(len > 0.0f)) return controller_ && current_ >= 0 && !entryPending_ ? 1.0f : 0.0f;
  return static_cast<float>(elapsed_ / static_cast<double>(len));
}

// ---------------------------------------------------------------- parameters

int Animator::ParamIndex(std::string_view name, bool wantTrigger, const char* what) const {
  // Resolves a name for all five parameter calls. Asking for a bool as a trigger, or the reverse,
  // is logged and gives -1 just like an unknown name, and the callers then leave params_ alone.
  if (!controller_) {
    Warn(std::string(what) + "(\"" + std::string(name) + "\") without a controller");
    return -1;
  }
  const int i = controller_->FindParameter(name);
  if (i < 0) {
    Warn(std::string(what) + ": no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  const bool isTrigger = controller_->parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger;
  if (isTrigger != wantTrigger) {
    Warn(std::string(what) + ": parameter \"" + std::string(name) + "\" is a " + (isTrigger ? "trigger" : "bool"));
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = ParamIndex(name, false, "SetBool");
  if (i >= 0) params_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = ParamIndex(name, false, "GetBool");
  return i >= 0 && params_[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  const int i = ParamIndex(name, true, "SetTrigger");
  if (i >= 0) params_[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  const int i = ParamIndex(name, true, "ResetTrigger");
  if (i >= 0) params_[static_cast<std::size_t>(i)] = 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  const int i = ParamIndex(name, true, "GetTrigger");
  return i >= 0 && params_[static_cast<std::size_t>(i)] != 0;
}

// Takes at most one transition per call: the first whose conditions all hold. A transition without
// conditions holds whenever its source matches. Triggers that no transition uses stay set for
// later Steps.
bool Animator::EvaluateTransitions() {
  const auto& ts = controller_->transitions();
  const auto& ps = controller_->parameters();
  // Any-state transitions first, then the current state's, each in authoring order.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : ts) {
      const bool any = t.fromIndex < 0;
      if (any != (pass == 0)) continue;
      if (!any && t.fromIndex != current_) continue;
      // Without this test an any-state transition on a bool would re-enter its own target every
      // Step while the bool holds, and the state would never get past its start.
      if (any && t.toIndex == current_ && !t.canTransitionToSelf) continue;
      bool ok = true;
      for (const TransitionCondition& c : t.conditions) {
        const auto pi = static_cast<std::size_t>(c.index);
        const bool set = params_[pi] != 0;
        // A trigger condition asks only whether the trigger is set and ignores c.value; a bool
        // must equal it.
        ok = ps[pi].type == AnimatorParameterType::Trigger ? set : set == c.value;
        if (!ok) break;
      }
      if (!ok) continue;
      // Triggers are consumed only once the whole transition is accepted. Clearing them during the
      // test would lose a trigger whose companion bool is not true yet.
      for (const TransitionCondition& c : t.conditions) {
        const auto pi = static_cast<std::size_t>(c.index);
        if (ps[pi].type == AnimatorParameterType::Trigger) params_[pi] = 0;
      }
      EnterState(t.toIndex, 0.0, false);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- stepping

void Animator::OnEnable() {
  // With keepStateOnDisable the first activation still resets if no state was entered before.
  if (!keepStateOnDisable || current_ < 0) ResetToDefault();
  for (StateBinding& b : bindings_) b.bound = false;
  if (!system_) {
    if (AnimationSystem* sys = AnimationSystem::Find())
      sys->Register(this);
    else
      Warn("no AnimationSystem: this animator does not run");
  }
}

void Animator::OnDisable() {
  if (system_) system_->Unregister(this);
}

// Raises events in (from, to], or [from, to] with includeFrom. Leaving out the start keeps
// neighbouring ranges from raising a shared event twice: after (0, 0.5], an event at 0.5 is not
// part of (0.5, 0.8]. The early break relies on events sorted by time.
Animator::Outcome Animator::FireRange(const AnimatorState& state, double from, double to, bool includeFrom) {
  const auto& events = state.clip->events();
  if (events.empty()) return Outcome::Done;
  const double len = state.length();
  const std::uint32_t gen = generation_;
  for (const ClipEvent& e : events) {
    const double t = static_cast<double>(e.normalizedTime) * len;
    if (includeFrom ? t < from : t <= from) continue;
    if (t > to) break;
    if (anim_detail::DispatchAnimationEvent(gameObject(), e.name, e.arg) == 0)
      Warn("event \"" + e.name + "\" of clip \"" + state.clip->name() + "\" has no receiver");
    // After each dispatch the handler may have disabled this animator or entered a state. Stopped
    // is tested first, so a handler that does both ends the Step.
    if (!isActiveAndEnabled()) return Outcome::Stopped;
    if (gen != generation_) return Outcome::Restart;
  }
  return Outcome::Done;
}

// budget is animator time in seconds, adv is clip time. At speed 2 and state speed 0.5 the rate is
// 1, so 0.1 s of budget moves the clip by 0.1 s. The budget is used up here unless a next state
// hands the rest back.
Animator::Outcome Animator::AdvanceState(double& budget) {
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
  const double rate = static_cast<double>(speed_) * static_cast<double>(s.speed);
  if (budget <= 0.0 || rate <= 0.0) return Outcome::Done;
  double adv = budget * rate;  // clip seconds
  budget = 0.0;
  const double len = s.length();

  if (s.loops()) {
    // With a 1 s clip at 0.9 and adv 0.3, the first turn raises (0.9, 1], wraps and raises events
    // at 0, and the second raises (0, 0.2] and leaves passTime_ at 0.2.
    for (int passes = 0; adv > 0.0;) {
      const double rem = len - passTime_;
      if (adv < rem) {
        const double from = passTime_;
        passTime_ += adv;
        elapsed_ += adv;
        return FireRange(s, from, passTime_, false);
      }
      const double from = passTime_;
      passTime_ = len;
      elapsed_ += rem;
      adv -= rem;
      // Must return before passTime_ is reset below, since a handler's Play has already stored its
      // own start time there.
      if (Outcome o = FireRange(s, from, len, false); o != Outcome::Done) return o;
      passTime_ = 0.0;
      if (++passes >= kMaxPassesPerStep) {
        // Skip whole passes without events; keep the phase.
        elapsed_ += adv;
        passTime_ = std::fmod(adv, len);
        return Outcome::Done;
      }
      if (Outcome o = FireRange(s, 0.0, 0.0, true); o != Outcome::Done) return o;
    }
    return Outcome::Done;
  }

  // The end events and end action have already run; only elapsed_ grows, so normalizedTime keeps
  // rising while the pose holds.
  if (finished_) {
    elapsed_ += adv;
    return Outcome::Done;
  }
  const double rem = len - passTime_;
  if (adv < rem) {
    const double from = passTime_;
    passTime_ += adv;
    elapsed_ += adv;
    return FireRange(s, from, passTime_, false);
  }
  const double from = passTime_;
  passTime_ = len;
  elapsed_ += adv;
  // Set before the end events fire, so their handlers already see the state as finished.
  finished_ = true;
  if (Outcome o = FireRange(s, from, len, false); o != Outcome::Done) return o;
  switch (s.end) {
    case StateEndAction::Next:
      // Turns leftover clip time back into animator time, as the next state may have another
      // speed: at rate 2, a budget of 0.3 s gives adv 0.6; with rem 0.2, (0.6 - 0.2) / 2 leaves
      // 0.2 s.
      budget = (adv - rem) / rate;
      elapsed_ -= adv - rem;
      EnterState(s.nextIndex, 0.0, true);
      return Outcome::Restart;
    case StateEndAction::Deactivate:
      // Stopped makes Step return without its closing Sample, so the last pose is written here,
      // before the object goes inactive.
      Sample();
      gameObject()->SetActive(false);
      return Outcome::Stopped;
    case StateEndAction::Destroy:
      Sample();
      GameObject::Destroy(gameObject());
      return Outcome::Done;
    default:
      return Outcome::Done;
  }
}

void Animator::Step(float deltaSeconds) {
  if (!controller_ || current_ < 0) return;
  const std::shared_ptr<const AnimatorController> keep = controller_;  // a handler may swap it
  // A negative or non-finite delta counts as 0: transitions, a pending entry and sampling still
  // happen, but time stands still.
  double budget = (std::isfinite(deltaSeconds) && deltaSeconds > 0.0f) ? static_cast<double>(deltaSeconds) : 0.0;
  // Runs before the pending entry is handled, so a state chosen by Play since the last Step can be
  // left again before its start events fire.
  if (!controller_->transitions().empty()) EvaluateTransitions();

  int entries = 0;
  for (;;) {
    if (!controller_ || current_ < 0) return;
    if (entryPending_) {
      // entryPending_ is still set at this break, so the 17th entry is sampled now and raises its
      // start events in the next Step.
      if (++entries > kMaxEntriesPerStep) break;
      entryPending_ = false;
      // With no budget left, AdvanceState returns at once and the pose is sampled exactly at the
      // start time.
      if (!entryCarriesTime_) budget = 0.0;
      const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
      const Outcome o = FireRange(s, passTime_, passTime_, true);
      if (o == Outcome::Stopped) return;
      if (o == Outcome::Restart) continue;
    }
    const Outcome o = AdvanceState(budget);
    if (o == Outcome::Stopped) return;
    if (o == Outcome::Restart) continue;
    break;
  }
  Sample();
}

// ---------------------------------------------------------------- bindings

void Animator::BindFloat(std::string name, std::function<void(float)> setter) {
  // A known name is replaced in place because bindings store setters by index. Rebinding lets
  // channels that found no setter earlier pick up the new one.
  for (auto& [n, fn] : floatSetters_)
    if (n == name) {
      fn = std::move(setter);
      Rebind();
      return;
    }
  floatSetters_.emplace_back(std::move(name), std::move(setter));
  Rebind();
}

void Animator::Rebind() {
  for (StateBinding& b : bindings_) b.bound = false;
}

// Keeps one binding per channel, in the same order, even when its target is missing; Sample pairs
// the two lists by index and skips the empty ones. A missing target is thus logged once per
// binding, not every frame.
void Animator::BindState(int index) {
  StateBinding& sb = bindings_[static_cast<std::size_t>(index)];
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(index)];
  const auto& channels = s.clip->channels();
  sb.channels.resize(channels.size());
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const ClipChannel& c = channels[i];
    ChannelBinding& b = sb.channels[i];
    b = ChannelBinding{};
    GameObject* target = gameObject();
    if (!c.path.empty()) {
      Transform* t = transform()->Find(c.path);
      target = t ? t->gameObject() : nullptr;
      if (!target) Warn("clip \"" + s.clip->name() + "\": no child \"" + c.path + "\"");
    }
    b.target = target;
    if (!target) continue;
    switch (c.property) {
      case ChannelProperty::Color:
      case ChannelProperty::Alpha:
      case ChannelProperty::Sprite:
        for (const auto& comp : target->components())
          if (auto* v = dynamic_cast<IAnimatedVisual*>(comp.get())) {
            b.visual = v;
            // The raw interface pointer is kept together with a Ref to its component, and Sample
            // tests both before each use.
            b.visualOwner = comp.get();
            break;
          }
        if (!b.visual)
          Warn("clip \"" + s.clip->name() + "\": \"" + target->name() + "\" has no animated visual for its " +
               ToString(c.property) + " channel");
        break;
      case ChannelProperty::Float:
        for (std::size_t f = 0; f < floatSetters_.size(); ++f)
          if (floatSetters_[f].first == c.floatName) b.floatSetter = static_cast<int>(f);
        if (b.floatSetter < 0) Warn("clip \"" + s.clip->name() + "\": float channel \"" + c.floatName + "\" is not bound");
        break;
      default:
        break;
    }
  }
  sb.bound = true;
}

void Animator::Sample() {
  if (!controller_ || current_ < 0) return;
  StateBinding& sb = bindings_[static_cast<std::size_t>(current_)];
  if (!sb.bound) BindState(current_);
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
  const auto& channels = s.clip->channels();
  // Uses the time within the pass; elapsed_ also counts earlier passes and the hold after the end.
  const float t = static_cast<float>(passTime_);
  for (std::size_t i = 0; i < channels.size() && i < sb.channels.size(); ++i) {
    const ClipChannel& c = channels[i];
    ChannelBinding& b = sb.channels[i];
    GameObject* target = b.target.get();
    if (!target) continue;
    switch (c.property) {
      case ChannelProperty::Position:
        target->transform().localPosition(c.SampleVector(t));
        break;
      case ChannelProperty::Scale:
        target->transform().localScale(c.SampleVector(t));
        break;
      case ChannelProperty::RotationZ:
        target->transform().localRotation(Quaternion::AngleAxis(c.SampleFloat(t), Vector3::forward()));
        break;
      case ChannelProperty::Color:
        if (b.visual && b.visualOwner) b.visual->SetAnimatedColor(c.SampleColor(t));
        break;
      case ChannelProperty::Alpha:
        if (b.visual && b.visualOwner) {
          // Replaces only the alpha of the present colour, so a colour channel listed earlier in
          // the same clip keeps its red, green and blue.
          Color col = b.visual->GetAnimatedColor();
          col.a = c.SampleFloat(t);
          b.visual->SetAnimatedColor(col);
        }
        break;
      case ChannelProperty::Sprite:
        if (b.visual && b.visualOwner) {
          const std::size_t k = c.KeyIndexAt(t);
          // The sprite is set only when the key changes, unlike the other properties, which are
          // written at every Sample.
          if (k != b.lastSpriteKey) {
            b.lastSpriteKey = k;
            b.visual->SetAnimatedSprite(c.keys[k].sprite);
          }
        }
        break;
      case ChannelProperty::Float:
        if (b.floatSetter >= 0) {
          auto& fn = floatSetters_[static_cast<std::size_t>(b.floatSetter)].second;
          if (fn) fn(c.SampleFloat(t));
        }
        break;
    }
  }
}

}  // namespace engine
