/*
 * Collects bone paths and named animations, then validates them and prepares them for playback.
 * Finalize matches each channel's bone name to an index, fills in durations left open and sorts
 * events by time. SkeletonPlayer relies on those results: it indexes bones through channelBones
 * and stops scanning events at the first one beyond its time window.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The caller fills in the keys through the returned reference, which the next AddChannel may
// invalidate. Add channels before Finalize, which sizes channelBones to match them.
ClipChannel& SkeletonAnimation::AddChannel(std::string bone, ChannelProperty property, Interpolation interpolation) {
  ClipChannel c;
  c.property = property;
  c.path = std::move(bone);
  c.interpolation = interpolation;
  channels.push_back(std::move(c));
  return channels.back();
}

void SkeletonAnimation::AddEvent(float seconds, std::string eventName, AnimationEventArg arg) {
  events.push_back({seconds, std::move(eventName), std::move(arg)});
}

// A duration of 0 or less asks Finalize to derive it. The reference is into animations_ and may
// dangle after another AddAnimation.
SkeletonAnimation& SkeletonData::AddAnimation(std::string name, float duration) {
  SkeletonAnimation a;
  a.name = std::move(name);
  a.duration = duration;
  animations_.push_back(std::move(a));
  finalized_ = false;
  return animations_.back();
}

std::string SkeletonData::Finalize() {
  finalized_ = false;
  const std::string who = "skeleton \"" + name_ + "\"";
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].empty()) return who + " bone " + std::to_string(i) + ": no path";
    for (std::size_t j = 0; j < i; ++j)
      if (bones_[j] == bones_[i]) return who + ": bone \"" + bones_[i] + "\" is declared twice";
  }
  for (std::size_t i = 0; i < animations_.size(); ++i) {
    SkeletonAnimation& a = animations_[i];
    const std::string where = who + " animation \"" + a.name + "\"";
    if (a.name.empty()) return who + " animation " + std::to_string(i) + ": no name";
    for (std::size_t j = 0; j < i; ++j)
      if (animations_[j].name == a.name) return where + ": declared twice";
    if (!std::isfinite(a.duration)) return where + ": duration is not finite";
    float last = 0.0f;
    // Keeps channelBones parallel to channels, one entry for each, even when Finalize runs again.
    a.channelBones.assign(a.channels.size(), -1);
    for (std::size_t c = 0; c < a.channels.size(); ++c) {
      const ClipChannel& ch = a.channels[c];
      const std::string cw = where + " channel " + std::to_string(c);
      if (ch.property != ChannelProperty::Position && ch.property != ChannelProperty::RotationZ &&
          ch.property != ChannelProperty::Scale)
        return cw + ": bones take position, rotation or scale, not " + ToString(ch.property);
      a.channelBones[c] = FindBone(ch.path);
      if (a.channelBones[c] < 0) return cw + ": unknown bone \"" + ch.path + "\"";
      if (ch.keys.empty()) return cw + ": no keys";
      for (std::size_t k = 0; k < ch.keys.size(); ++k) {
        const Keyframe& key = ch.keys[k];
        if (!std::isfinite(key.time) || key.time < 0.0f) return cw + ": key " + std::to_string(k) + " has a bad time";
        for (float v : key.v)
          if (!std::isfinite(v)) return cw + ": key " + std::to_string(k) + " has a value that is not finite";
        // Equal times are accepted; only a step back in time is an error.
        if (k > 0 && key.time < ch.keys[k - 1].time)
          return cw + ": key " + std::to_string(k) + " comes before the key ahead of it";
        last = std::max(last, key.time);
      }
    }
    for (std::size_t e = 0; e < a.events.size(); ++e) {
      const SkeletonEvent& ev = a.events[e];
      if (ev.name.empty()) return where + " event " + std::to_string(e) + ": no name";
      if (!std::isfinite(ev.time) || ev.time < 0.0f) return where + " event \"" + ev.name + "\": bad time";
      last = std::max(last, ev.time);
    }
    // With keys at 0 and 0.5, an event at 0.8 and no given duration, the result is 0.8. It is
    // stored in the animation, so a later Finalize treats a positive result as given.
    if (a.duration <= 0.0f) a.duration = last;
    // Playback stops or wraps at the duration, so an event past it could never fire. Keys beyond
    // the end are not refused.
    for (const SkeletonEvent& ev : a.events)
      if (ev.time > a.duration) return where + " event \"" + ev.name + "\": after the end of the animation";
    // Stable, so events at the same time fire in the order they were added.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
  }
  finalized_ = true;
  return {};
}

int SkeletonData::FindAnimation(std::string_view name) const {
  for (std::size_t i = 0; i < animations_.size(); ++i)
    if (animations_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindBone(std::string_view path) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i] == path) return static_cast<int>(i);
  return -1;
}

// Before Finalize this returns the duration as authored, which may still be 0 or less.
float SkeletonData::Duration(std::string_view animationName) const {
  const int i = FindAnimation(animationName);
  return i < 0 ? -1.0f : animations_[static_cast<std::size_t>(i)].duration;
}

}  // namespace engine
