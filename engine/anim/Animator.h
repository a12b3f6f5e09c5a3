#pragma once
// Animator: plays the state machine of an AnimatorController on its object.
//
// Timing (one Step per frame, from the AnimationSystem, after the late steps):
//  - A state that was just entered by Play, by a parameter transition or by
//    the object's activation starts at its start time in that frame: the pose
//    is sampled there and the events at exactly that time fire; its time runs
//    from the next frame on. So a 1 s state played during frame N ends 1 s of
//    animator time later.
//  - A state's time then advances by frame time x speed x state speed. Every
//    event whose time the advance passes fires once, in time order, also when
//    one long frame passes several events or several loop passes of a looping
//    clip (each pass raises its own events; an event at 1 and one at 0 both
//    fire at a wrap).
//  - At the end of a non-looping clip: a next state starts at once with the
//    rest of the frame's time (its start events fire); Deactivate/Destroy act
//    on the object after the pose of the last frame is written; otherwise the
//    last frame holds.
//  - Parameter transitions are checked once per Step, before time advances.
//  - Speed 0 (animator or state) freezes time: no further events, the pose holds.
//  - Update mode Scaled uses game time (frozen at time scale 0), Unscaled
//    real time (runs at time scale 0: boards and popups over a paused stage).
//  - Event handlers may deactivate the object or Play another state; the rest
//    of the old pass is not raised. A handler's Play starts the new state in
//    the same Step (its start events fire, its time runs from the next frame).
//  - Activation restarts the default state at time 0 with default parameters
//    (unless keepStateOnDisable), so a pooled object replays from its start.
//
// Animated properties are written every frame while the animator runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedVisual.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class AnimationSystem;
class GameObject;

enum class AnimatorUpdateMode { Scaled, Unscaled };

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller,
                    AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled);

  // Takes a finalised controller (false and a log line otherwise); enters its default state.
  bool SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
  // Keep state, time and parameters across deactivation instead of restarting.
  bool keepStateOnDisable = false;

  float speed() const { return speed_; }
  void speed(float value);

  // ---- states
  // Enters a state at a normalised time (0 = start; looping states take the
  // fraction, others clamp to 0..1). False (logged) for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0.0f);
  // The authors' form with a layer: only layer 0 (or -1, the same) exists.
  bool Play(std::string_view stateName, int layer, float normalizedTime);
  bool HasState(std::string_view stateName) const;
  // Clip length in seconds of a state, or -1 for an unknown state.
  float GetStateLength(std::string_view stateName) const;
  int currentStateIndex() const { return current_; }
  // Empty when there is no controller.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const;
  float currentStateLength() const;
  // Time in the state over its length, counting passes: 2.25 is a quarter into
  // the third pass of a looping clip. Grows past 1 while a non-looping state holds.
  float normalizedTime() const;
  // Seconds into the current pass of the clip.
  float passTime() const { return static_cast<float>(passTime_); }
  // A non-looping state reached its end (and holds).
  bool currentStateFinished() const { return finished_; }

  // ---- parameters (unknown names are logged and ignored)
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;

  // ---- bindings
  // Named float channels of clips call this setter. Rebinds.
  void BindFloat(std::string name, std::function<void(float)> setter);
  // Looks the channel targets up again (after children were added or renamed).
  // Targets are also looked up at every activation.
  void Rebind();

  // Advances by `deltaSeconds` of this animator's time base (the system passes
  // scaled or unscaled frame time by updateMode). Public for tools and tests.
  void Step(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Outcome { Done, Restart, Stopped };
  struct ChannelBinding {
    Ref<GameObject> target;
    Ref<Component> visualOwner;
    IAnimatedVisual* visual = nullptr;
    int floatSetter = -1;
    std::size_t lastSpriteKey = static_cast<std::size_t>(-1);
  };
  struct StateBinding {
    bool bound = false;
    std::vector<ChannelBinding> channels;
  };

  void EnterState(int index, double startTime, bool carriesTime);
  void ResetToDefault();
  bool EvaluateTransitions();
  Outcome FireRange(const AnimatorState& state, double from, double to, bool includeFrom);
  Outcome AdvanceState(double& budget);
  void Sample();
  void BindState(int index);
  int ParamIndex(std::string_view name, bool wantTrigger, const char* what) const;
  void Warn(const std::string& text) const;

  friend class AnimationSystem;
  AnimationSystem* system_ = nullptr;
  std::size_t systemSlot_ = 0;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<char> params_;
  std::vector<StateBinding> bindings_;
  std::vector<std::pair<std::string, std::function<void(float)>>> floatSetters_;

  float speed_ = 1.0f;
  int current_ = -1;
  double passTime_ = 0.0;   // seconds into the current pass
  double elapsed_ = 0.0;    // seconds in the state, start offset and passes included
  bool finished_ = false;
  bool entryPending_ = false;
  bool entryCarriesTime_ = false;
  std::uint32_t generation_ = 0;  // bumps at every state entry and controller change
  mutable int warningsLeft_ = 8;
};

}  // namespace engine
