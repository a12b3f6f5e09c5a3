#pragma once
// Bone-track animation data for the menu's chest animations: a skeleton of
// named bones (each a descendant transform of the player's object, by
// '/'-separated path) and named animations made of bone channels and events.
//
// Bone channels are offsets from the bone's setup pose (its local pose when
// the player binds): position is added, rotation (degrees about z) is added,
// scale multiplies. Keys and events are in seconds. An animation's duration
// is given, or (when left at 0 or less) the time of its last key or event.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct SkeletonEvent {
  float time = 0.0f;  // seconds
  std::string name;
  AnimationEventArg arg;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
  // property Position, RotationZ or Scale; path names the bone.
  std::vector<ClipChannel> channels;
  std::vector<SkeletonEvent> events;
  std::vector<int> channelBones;  // bone index per channel, resolved by Finalize

  ClipChannel& AddChannel(std::string bone, ChannelProperty property, Interpolation interpolation = Interpolation::Linear);
  void AddEvent(float seconds, std::string eventName, AnimationEventArg arg = {});
};

class SkeletonData {
 public:
  explicit SkeletonData(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  void AddBone(std::string path) { bones_.push_back(std::move(path)); }
  SkeletonAnimation& AddAnimation(std::string name, float duration = 0.0f);

  // Validates, resolves bone names and sorts events; empty string on success.
  std::string Finalize();
  bool finalized() const { return finalized_; }

  const std::vector<std::string>& bones() const { return bones_; }
  const std::vector<SkeletonAnimation>& animations() const { return animations_; }
  int FindAnimation(std::string_view name) const;
  int FindBone(std::string_view path) const;
  // Seconds, or -1 for an unknown animation.
  float Duration(std::string_view animationName) const;

 private:
  std::string name_;
  std::vector<std::string> bones_;
  std::vector<SkeletonAnimation> animations_;
  bool finalized_ = false;
};

}  // namespace engine
