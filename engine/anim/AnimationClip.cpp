/*
 * Builds the keyed channels of a clip and samples them at a given time. The Key overloads pack
 * their values into the same four floats, so one Sample routine serves vectors, numbers and
 * colours, and the typed samplers unpack them in the same order. Sampling searches the keys by
 * halves and so needs them in time order; Key only appends, and Validate checks the order.
 * Validate also sorts the events, so call it after the last AddEvent.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
Keyframe MakeKey(float time, float a, float b, float c, float d) {
  Keyframe k;
  k.time = time;
  k.v[0] = a;
  k.v[1] = b;
  k.v[2] = c;
  k.v[3] = d;
  return k;
}
}  // namespace

ClipChannel& ClipChannel::Key(float time, Vector3 value) {
  keys.push_back(MakeKey(time, value.x, value.y, value.z, 0.0f));
  return *this;
}
ClipChannel& ClipChannel::Key(float time, float value) {
  keys.push_back(MakeKey(time, value, 0.0f, 0.0f, 0.0f));
  return *this;
}
ClipChannel& ClipChannel::Key(float time, Color value) {
  keys.push_back(MakeKey(time, value.r, value.g, value.b, value.a));
  return *this;
}
ClipChannel& ClipChannel::Key(float time, std::string spriteName) {
  // The floats stay 0; the name is read back by SampleSprite, not by Sample.
  Keyframe k = MakeKey(time, 0, 0, 0, 0);
  k.sprite = std::move(spriteName);
  keys.push_back(std::move(k));
  return *this;
}

// With keys at 0, 1, 1 and 2, time 1 gives index 2: the later of two keys at one time wins. A time
// before the first key gives 0, and so does an empty channel, so callers check for that first.
std::size_t ClipChannel::KeyIndexAt(float time) const {
  // First key with a time greater than `time`, minus one.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys.begin()) return 0;
  return static_cast<std::size_t>(it - keys.begin()) - 1;
}

void ClipChannel::Sample(float time, float out[4]) const {
  if (keys.empty()) {
    for (int i = 0; i < 4; ++i) out[i] = 0.0f;
    return;
  }
  const std::size_t i = KeyIndexAt(time);
  const Keyframe& a = keys[i];
  // Cases that hold one key's value. The size test keeps keys[i + 1] in range, and the time test
  // gives the first key's value before it starts.
  if (interpolation == Interpolation::Step || property == ChannelProperty::Sprite || i + 1 >= keys.size() ||
      time <= a.time) {
    for (int c = 0; c < 4; ++c) out[c] = a.v[c];
    return;
  }
  const Keyframe& b = keys[i + 1];
  const float span = b.time - a.time;
  // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give t = 0.25 and 12.5. The span test
  // avoids a division by zero.
  const float t = span > 0.0f ? Mathf::Clamp01((time - a.time) / span) : 1.0f;
  for (int c = 0; c < 4; ++c) out[c] = a.v[c] + (b.v[c] - a.v[c]) * t;
}

Vector3 ClipChannel::SampleVector(float time) const {
  float v[4];
  Sample(time, v);
  return {v[0], v[1], v[2]};
}
float ClipChannel::SampleFloat(float time) const {
  float v[4];
  Sample(time, v);
  return v[0];
}
Color ClipChannel::SampleColor(float time) const {
  float v[4];
  Sample(time, v);
  return {v[0], v[1], v[2], v[3]};
}
// The reference points into the key, so it lasts only while the keys are unchanged.
const std::string& ClipChannel::SampleSprite(float time) const {
  static const std::string kEmpty;
  if (keys.empty()) return kEmpty;
  return keys[KeyIndexAt(time)].sprite;
}

// Returns the stored channel, so keys chained on it land in the clip. Don't hold the reference
// across another AddChannel: push_back can move the elements.
ClipChannel& AnimationClip::AddChannel(ChannelProperty property, std::string path, std::string floatName,
                                       Interpolation interpolation) {
  ClipChannel c;
  c.property = property;
  c.path = std::move(path);
  c.floatName = std::move(floatName);
  c.interpolation = interpolation;
  channels_.push_back(std::move(c));
  return channels_.back();
}

void AnimationClip::AddEvent(float normalizedTime, std::string name, AnimationEventArg arg) {
  events_.push_back({normalizedTime, std::move(name), std::move(arg)});
}

// Returns the first fault found, or an empty string. Events are sorted only once every check has
// passed.
std::string AnimationClip::Validate() {
  if (!std::isfinite(length_) || length_ < 0.0f) return "clip \"" + name_ + "\": length must be 0 or more seconds";
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const ClipChannel& c = channels_[i];
    const std::string where = "clip \"" + name_ + "\" channel " + std::to_string(i) + " (" + ToString(c.property) + ")";
    if (c.keys.empty()) return where + ": no keys";
    if (c.property == ChannelProperty::Float && c.floatName.empty()) return where + ": a float channel needs a name";
    if (c.property == ChannelProperty::Sprite)
      for (const Keyframe& k : c.keys)
        if (k.sprite.empty()) return where + ": a sprite key needs a sprite name";
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      const Keyframe& key = c.keys[k];
      // Must come before the order check, which a NaN time would pass.
      if (!std::isfinite(key.time)) return where + ": key " + std::to_string(k) + " has no finite time";
      for (float v : key.v)
        if (!std::isfinite(v)) return where + ": key " + std::to_string(k) + " has a value that is not finite";
      // Equal times are allowed and make the value jump.
      if (k > 0 && key.time < c.keys[k - 1].time)
        return where + ": key " + std::to_string(k) + " comes before the key ahead of it";
    }
  }
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const ClipEvent& e = events_[i];
    if (e.name.empty()) return "clip \"" + name_ + "\" event " + std::to_string(i) + ": no name";
    // Written as a negation so that NaN is refused too.
    if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f))
      return "clip \"" + name_ + "\" event " + std::to_string(i) + " \"" + e.name +
             "\": normalised time must be within 0..1";
  }
  // Stable, so events at the same time keep the order they were added in.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.normalizedTime < b.normalizedTime; });
  return {};
}

const char* ToString(ChannelProperty property) {
  switch (property) {
    case ChannelProperty::Position: return "position";
    case ChannelProperty::Scale: return "scale";
    case ChannelProperty::RotationZ: return "rotation";
    case ChannelProperty::Color: return "color";
    case ChannelProperty::Alpha: return "alpha";
    case ChannelProperty::Sprite: return "sprite";
    case ChannelProperty::Float: return "float";
  }
  return "?";
}

}  // namespace engine
