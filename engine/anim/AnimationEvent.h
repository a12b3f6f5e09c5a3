#pragma once
// Animation events: named calls raised by a clip at a point of its time line.
//
// A clip's event reaches every component on the animated object that
// implements IAnimationEventReceiver, in component order. A receiver answers
// true when the name is one of its handlers; an event nobody handles is
// reported in the log (the first few per animator). Handlers may deactivate
// the object or play another state: the animator stops raising the rest of its
// pass at once.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The optional argument of an event: nothing, an integer, a float or a string.
struct AnimationEventArg {
  enum class Kind { None, Int, Float, String };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  static AnimationEventArg None() { return {}; }
  static AnimationEventArg Int(int v) {
    AnimationEventArg a;
    a.kind = Kind::Int;
    a.intValue = v;
    a.floatValue = static_cast<float>(v);
    return a;
  }
  static AnimationEventArg Float(float v) {
    AnimationEventArg a;
    a.kind = Kind::Float;
    a.floatValue = v;
    a.intValue = static_cast<int>(v);
    return a;
  }
  static AnimationEventArg String(std::string v) {
    AnimationEventArg a;
    a.kind = Kind::String;
    a.stringValue = std::move(v);
    return a;
  }
  bool operator==(const AnimationEventArg&) const = default;
};

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // Returns true when `name` is a handler of this receiver (and it ran).
  virtual bool OnAnimationEvent(std::string_view name, const AnimationEventArg& arg) = 0;
};

namespace anim_detail {
// Offers the event to every receiver on `object`; returns how many handled it.
// Safe against components added by a handler (they are offered too).
int DispatchAnimationEvent(GameObject* object, std::string_view name, const AnimationEventArg& arg);
}  // namespace anim_detail

}  // namespace engine
