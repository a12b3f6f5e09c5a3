#pragma once
// An animation clip: keyframed channels over a length in seconds, plus events
// at normalised times (0 = start, 1 = the last frame).
//
// Channel targets are the animated object itself (empty path) or a descendant
// by '/'-separated child names. Keys are in seconds and sorted by time; before
// the first key a channel holds the first value, after the last the last one.
// Interpolation is linear or step (hold each key until the next); sprite
// channels always step.
//
//   Position, Scale  local position / scale (x, y, z)
//   RotationZ        local rotation about z, degrees (linear in degrees: 0 -> 720 spins twice)
//   Color            colour (r, g, b, a) of the target's IAnimatedVisual
//   Alpha            alpha only of that colour
//   Sprite           sprite frame by name on the target's IAnimatedVisual
//   Float            a named float channel the animator binds to a setter
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ChannelProperty { Position, Scale, RotationZ, Color, Alpha, Sprite, Float };
enum class Interpolation { Linear, Step };

struct Keyframe {
  float time = 0.0f;
  float v[4] = {0, 0, 0, 0};
  std::string sprite;  // Sprite channels
};

struct ClipChannel {
  ChannelProperty property = ChannelProperty::Position;
  std::string path;       // target below the animated object; empty: the object itself
  std::string floatName;  // Float channels
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe> keys;

  ClipChannel& Key(float time, Vector3 value);
  ClipChannel& Key(float time, float value);
  ClipChannel& Key(float time, Color value);
  ClipChannel& Key(float time, std::string spriteName);

  // Index of the last key at or before `time` (0 before the first key); keys must not be empty.
  std::size_t KeyIndexAt(float time) const;
  // Interpolated value at `time`, components 0..3.
  void Sample(float time, float out[4]) const;
  Vector3 SampleVector(float time) const;
  float SampleFloat(float time) const;
  Color SampleColor(float time) const;
  const std::string& SampleSprite(float time) const;
};

struct ClipEvent {
  float normalizedTime = 0.0f;
  std::string name;
  AnimationEventArg arg;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float lengthSeconds = 0.0f)
      : name_(std::move(name)), length_(lengthSeconds) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  void length(float seconds) { length_ = seconds; }

  ClipChannel& AddChannel(ChannelProperty property, std::string path = {}, std::string floatName = {},
                          Interpolation interpolation = Interpolation::Linear);
  void AddEvent(float normalizedTime, std::string name, AnimationEventArg arg = {});

  const std::vector<ClipChannel>& channels() const { return channels_; }
  // Sorted by normalised time (authoring order among equal times) once validated.
  const std::vector<ClipEvent>& events() const { return events_; }

  // Checks the clip and sorts its events; returns an empty string when it is
  // fine, otherwise what is wrong (the first problem).
  std::string Validate();

 private:
  std::string name_;
  float length_ = 0.0f;
  std::vector<ClipChannel> channels_;
  std::vector<ClipEvent> events_;
};

const char* ToString(ChannelProperty property);

}  // namespace engine
