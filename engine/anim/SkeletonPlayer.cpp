/*
 * Advances up to kMaxTracks independent animation tracks and writes their combined pose to the
 * bones. Step binds the bones if needed, lets StepTrack spend the frame's time on each active
 * track, then calls Apply. StepTrack handles delays and queue switches, while Advance moves the
 * time and raises events and completions through Fire and Complete. Handlers may change tracks in
 * the middle of this, so each track carries a generation counter: a changed value tells the
 * running code that its entry was replaced, and the Outcome passes that up.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Bounds the loop in StepTrack, where both queue switches and restarts by handlers use up a turn.
// Without it, handlers that keep setting animations could hold the frame forever.
constexpr int kMaxSwitchesPerStep = 32;
// Bounds the passes of a looping animation that raise events in one Advance, for a very short loop
// in a long frame.
constexpr int kMaxPassesPerStep = 256;
// Outlives every call, so functions returning a string reference have something to refer to.
const std::string kNone;
}  // namespace

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> skeleton, AnimatorUpdateMode mode)
    : updateMode(mode) {
  SetSkeleton(std::move(skeleton));
}

// Each player logs at most warningsLeft_ messages and is then silent, so a problem repeated each
// frame does not flood the log.
void SkeletonPlayer::Warn(const std::string& text) const {
  if (warningsLeft_ <= 0) return;
  --warningsLeft_;
  const std::string& who = gameObject() ? gameObject()->name() : kNone;
  Log::Warning("SkeletonPlayer on \"" + who + "\": " + text);
}

// A skeleton that is not finalised is refused before anything changes, so the old one plays on.
// Null is accepted and leaves the player without a skeleton.
bool SkeletonPlayer::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
  if (skeleton && !skeleton->finalized()) {
    Warn("skeleton \"" + skeleton->name() + "\" is not finalised; ignored");
    return false;
  }
  // Leave the old bones at rest.
  for (Bone& b : bones_)
    if (GameObject* o = b.object.get()) {
      o->transform().localPosition(b.position);
      o->transform().localRotation(b.rotation);
      o->transform().localScale(b.scale);
    }
  skeleton_ = std::move(skeleton);
  // Tracks are created once and never resized afterwards. Advance and StepTrack hold references
  // into them while handlers run, which depends on this.
  if (tracks_.empty()) {
    tracks_.resize(kMaxTracks);
    for (Track& t : tracks_) t.queue.reserve(4);
  }
  // The counter is raised, not reset, so a Fire or Complete in progress can notice the change.
  for (Track& t : tracks_) {
    t.active = false;
    t.queue.clear();
    ++t.generation;
  }
  // The next Step binds again and takes the setup poses from the new skeleton's bones.
  bones_.clear();
  bound_ = false;
  return true;
}

SkeletonPlayer::Track* SkeletonPlayer::TrackAt(int track, const char* what) {
  if (!skeleton_) {
    Warn(std::string(what) + " without a skeleton");
    return nullptr;
  }
  // A non-null skeleton_ implies that SetSkeleton has already created all kMaxTracks tracks, so
  // the constant is a valid bound here.
  if (track < 0 || track >= kMaxTracks) {
    Warn(std::string(what) + ": no track " + std::to_string(track));
    return nullptr;
  }
  return &tracks_[static_cast<std::size_t>(track)];
}

// The name is looked up before the track is touched, so an unknown one leaves the current
// animation and queue alone. Setting the animation already playing restarts it from 0.
bool SkeletonPlayer::SetAnimation(int track, std::string_view animationName, bool loop) {
  Track* t = TrackAt(track, "SetAnimation");
  if (!t) return false;
  const int a = skeleton_->FindAnimation(animationName);
  if (a < 0) {
    Warn("SetAnimation: no animation \"" + std::string(animationName) + "\"");
    return false;
  }
  t->queue.clear();
  t->current = Entry{};
  t->current.animation = a;
  t->current.loop = loop;
  t->active = true;
  ++t->generation;
  return true;
}

bool SkeletonPlayer::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
  Track* t = TrackAt(track, "AddAnimation");
  if (!t) return false;
  const int a = skeleton_->FindAnimation(animationName);
  if (a < 0) {
    Warn("AddAnimation: no animation \"" + std::string(animationName) + "\"");
    return false;
  }
  Entry e;
  e.animation = a;
  e.loop = loop;
  double d = std::isfinite(delay) ? static_cast<double>(delay) : 0.0;
  // On an idle track the delay is a wait in seconds before the start, so negative values become 0.
  if (!t->active) {
    e.delay = std::max(0.0, d);
    t->current = e;
    t->active = true;
    ++t->generation;
    return true;
  }
  // Turns a delay relative to the end into a time on the previous entry's clock. If that one loops
  // with length 2 and has played 5, its next loop end is 2 * (1 + 2) = 6, and a delay of -0.5
  // gives 5.5. If it does not loop and has played 3, the result is 3, so the switch is due at
  // once. A queued entry has time 0, so a looping one gets one full pass.
  if (d <= 0.0) {
    const Entry& prev = t->queue.empty() ? t->current : t->queue.back();
    const double len = skeleton_->animations()[static_cast<std::size_t>(prev.animation)].duration;
    if (prev.loop && len > 0.0)
      d += len * (1.0 + std::floor(prev.time / len));
    else
      d += std::max(len, prev.time);
  }
  e.delay = d;
  t->queue.push_back(e);
  return true;
}

// Raising the generation makes a handler's caller abandon the cleared entry. The bones return to
// their setup pose at the next Apply.
void SkeletonPlayer::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  t.active = false;
  t.queue.clear();
  ++t.generation;
}

void SkeletonPlayer::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

bool SkeletonPlayer::HasAnimation(std::string_view animationName) const {
  return skeleton_ && skeleton_->FindAnimation(animationName) >= 0;
}

float SkeletonPlayer::GetDuration(std::string_view animationName) const {
  return skeleton_ ? skeleton_->Duration(animationName) : -1.0f;
}

// The reference is into the skeleton's data and is good only while that data lives. A track still
// waiting out its start delay already reports its animation.
const std::string& SkeletonPlayer::CurrentAnimation(int track) const {
  if (!skeleton_ || track < 0 || track >= static_cast<int>(tracks_.size())) return kNone;
  const Track& t = tracks_[static_cast<std::size_t>(track)];
  if (!t.active) return kNone;
  return skeleton_->animations()[static_cast<std::size_t>(t.current.animation)].name;
}

float SkeletonPlayer::TrackTime(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0.0f;
  const Track& t = tracks_[static_cast<std::size_t>(track)];
  return t.active ? static_cast<float>(t.current.time) : 0.0f;
}

std::size_t SkeletonPlayer::QueuedCount(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0;
  return tracks_[static_cast<std::size_t>(track)].queue.size();
}

void SkeletonPlayer::OnEnable() {
  if (!system_) {
    if (AnimationSystem* sys = AnimationSystem::Find())
      sys->Register(this);
    else
      Warn("no AnimationSystem: this player does not run");
  }
}

void SkeletonPlayer::OnDisable() {
  if (system_) system_->Unregister(this);
}

// The next Step reads the bones again, and whatever local pose they have then becomes the setup
// pose.
void SkeletonPlayer::Rebind() { bound_ = false; }

void SkeletonPlayer::Bind() {
  // Set even when bones turn out to be missing, so the search and its warnings are not repeated
  // every step.
  bound_ = true;
  if (!skeleton_) return;
  const auto& paths = skeleton_->bones();
  bones_.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    Transform* tr = transform()->Find(paths[i]);
    Bone& b = bones_[i];
    b.object = tr ? tr->gameObject() : nullptr;
    // A missing bone keeps its slot, because channelBones indexes bones_ by position in the
    // skeleton's list. Apply skips the empty object.
    if (!tr) {
      Warn("no bone \"" + paths[i] + "\" under the object");
      continue;
    }
    b.position = tr->localPosition();
    b.rotation = tr->localRotation();
    b.scale = tr->localScale();
  }
}

// ---------------------------------------------------------------- stepping

SkeletonPlayer::Outcome SkeletonPlayer::Fire(int trackIndex, const Entry& entry, double from, double to,
                                             bool includeFrom) {
  const SkeletonAnimation& a = skeleton_->animations()[static_cast<std::size_t>(entry.animation)];
  if (a.events.empty()) return Outcome::Done;
  // Taken before any handler runs, to be compared after each one.
  const std::uint32_t gen = tracks_[static_cast<std::size_t>(trackIndex)].generation;
  for (const SkeletonEvent& e : a.events) {
    const double t = e.time;
    // The window normally excludes its start and includes its end, so consecutive steps never
    // raise an event twice: one at 0.5 fires in the step from 0.4 to 0.5 and is skipped in the
    // step from 0.5. The start is included only when an animation or pass begins.
    if (includeFrom ? t < from : t <= from) continue;
    if (t > to) break;
    if (anim_detail::DispatchAnimationEvent(gameObject(), e.name, e.arg) == 0)
      Warn("event \"" + e.name + "\" of \"" + a.name + "\" has no receiver");
    // Checked first, so a handler that both disables the player and changes the track stops the
    // step altogether.
    if (!isActiveAndEnabled()) return Outcome::Stopped;
    if (gen != tracks_[static_cast<std::size_t>(trackIndex)].generation) return Outcome::Restart;
  }
  return Outcome::Done;
}

// Callers raise the pass's remaining events first, so handlers see completion last. The outcome
// follows the same two checks as in Fire.
SkeletonPlayer::Outcome SkeletonPlayer::Complete(int trackIndex, const Entry& entry) {
  const std::uint32_t gen = tracks_[static_cast<std::size_t>(trackIndex)].generation;
  complete.Invoke(skeleton_->animations()[static_cast<std::size_t>(entry.animation)].name, trackIndex);
  if (!isActiveAndEnabled()) return Outcome::Stopped;
  if (gen != tracks_[static_cast<std::size_t>(trackIndex)].generation) return Outcome::Restart;
  return Outcome::Done;
}

SkeletonPlayer::Outcome SkeletonPlayer::Advance(int trackIndex, double amount) {
  if (amount <= 0.0) return Outcome::Done;
  Entry& e = tracks_[static_cast<std::size_t>(trackIndex)].current;
  const double len = skeleton_->animations()[static_cast<std::size_t>(e.animation)].duration;
  // With length 1, passTime 0.8 and amount 0.5, the first turn covers 0.2, raises events up to 1
  // and completes the pass. Then events at 0 fire, and the second turn plays the remaining 0.3,
  // leaving passTime at 0.3.
  if (e.loop && len > 0.0) {
    for (int passes = 0; amount > 0.0;) {
      const double rem = len - e.passTime;
      const double from = e.passTime;
      // Strictly less, so landing exactly on the end completes the pass in this step instead of
      // the next.
      if (amount < rem) {
        e.passTime += amount;
        e.time += amount;
        return Fire(trackIndex, e, from, e.passTime, false);
      }
      // Times are updated before handlers run, so TrackTime read from one already shows the end of
      // the pass.
      e.passTime = len;
      e.time += rem;
      amount -= rem;
      if (Outcome o = Fire(trackIndex, e, from, len, false); o != Outcome::Done) return o;
      if (Outcome o = Complete(trackIndex, e); o != Outcome::Done) return o;
      e.passTime = 0.0;
      // Past the limit the remaining time is added in one go: the position stays right, but the
      // skipped passes raise neither events nor completions.
      if (++passes >= kMaxPassesPerStep) {
        e.time += amount;
        e.passTime = std::fmod(amount, len);
        return Outcome::Done;
      }
      if (Outcome o = Fire(trackIndex, e, 0.0, 0.0, true); o != Outcome::Done) return o;
    }
    return Outcome::Done;
  }
  const double from = e.passTime;
  e.time += amount;
  // The pose holds at the end while time runs on, because queued entries may be due later than the
  // animation's length. A looping entry of length 0 also comes this way and completes once.
  e.passTime = std::min(e.time, len);
  if (Outcome o = Fire(trackIndex, e, from, e.passTime, false); o != Outcome::Done) return o;
  if (!e.completedOnce && e.time >= len) {
    e.completedOnce = true;
    return Complete(trackIndex, e);
  }
  return Outcome::Done;
}

// Each turn reads the track again, since a handler or a queue switch may have replaced its entry.
// The budget is the part of the frame still to be played.
void SkeletonPlayer::StepTrack(int trackIndex, double budget) {
  for (int guard = 0; guard < kMaxSwitchesPerStep; ++guard) {
    Track& t = tracks_[static_cast<std::size_t>(trackIndex)];
    if (!t.active) return;
    Entry& cur = t.current;
    // An entry set by SetAnimation, or added to an idle track, drops the frame's time and shows
    // time 0 first. This also covers one set by a handler during this step.
    if (cur.fresh) {
      cur.fresh = false;
      budget = 0.0;
    }
    // A wait of 0.1 with a budget of 0.25 goes to -0.15, so the animation starts with 0.15 still
    // to play.
    if (cur.delay > 0.0) {
      cur.delay -= budget;
      if (cur.delay > 0.0) return;
      budget = -cur.delay;
      cur.delay = 0.0;
    }
    // Marked before the handlers run, so if one disables the player, the start events are not
    // raised again on resuming.
    if (!cur.entered) {
      cur.entered = true;
      const Outcome o = Fire(trackIndex, cur, cur.passTime, cur.passTime, true);
      if (o == Outcome::Stopped) return;
      if (o == Outcome::Restart) continue;
    }
    if (!t.queue.empty()) {
      const double switchAt = t.queue.front().delay;
      // With 0.9 played, a budget of 0.3 and a switch at 1.0, the current animation gets 0.1 and
      // the next one 0.2. The maximum with 0 covers a switch time that has already gone by.
      if (cur.time + budget >= switchAt) {
        const double step = std::max(0.0, switchAt - cur.time);
        const Outcome o = Advance(trackIndex, step);
        if (o == Outcome::Stopped) return;
        if (o == Outcome::Restart) continue;
        budget -= step;
        // Copied before the erase destroys it. Its delay was measured on the previous entry's
        // clock and would now be taken as a wait, and fresh is cleared so that the rest of the
        // budget is not dropped.
        Entry next = t.queue.front();
        t.queue.erase(t.queue.begin());
        next.delay = 0.0;
        next.fresh = false;
        t.current = next;
        ++t.generation;
        continue;
      }
    }
    const Outcome o = Advance(trackIndex, budget);
    if (o == Outcome::Restart) continue;
    return;
  }
}

void SkeletonPlayer::Step(float deltaSeconds) {
  if (!skeleton_) return;
  const std::shared_ptr<const SkeletonData> keep = skeleton_;  // a handler may swap it
  if (!bound_) Bind();
  // A paused or invalid frame still steps the tracks with 0, so newly set animations start and the
  // pose is applied.
  const double budget = (std::isfinite(deltaSeconds) && deltaSeconds > 0.0f && timeScale > 0.0f)
                            ? static_cast<double>(deltaSeconds) * static_cast<double>(timeScale)
                            : 0.0;
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    if (!tracks_[static_cast<std::size_t>(i)].active) continue;
    StepTrack(i, budget);
    // After a swap, bones_ no longer matches the tracks, so the step ends without applying a pose.
    if (!isActiveAndEnabled() || skeleton_ != keep) return;
  }
  Apply();
}

// Every bone is reset first; otherwise one that no track moves any longer would keep its last
// animated pose.
void SkeletonPlayer::Apply() {
  for (Bone& b : bones_)
    if (GameObject* o = b.object.get()) {
      o->transform().localPosition(b.position);
      o->transform().localRotation(b.rotation);
      o->transform().localScale(b.scale);
    }
  for (const Track& t : tracks_) {
    if (!t.active) continue;
    const SkeletonAnimation& a = skeleton_->animations()[static_cast<std::size_t>(t.current.animation)];
    const float time = static_cast<float>(t.current.passTime);
    for (std::size_t c = 0; c < a.channels.size(); ++c) {
      const auto bi = static_cast<std::size_t>(a.channelBones[c]);
      if (bi >= bones_.size()) continue;
      const Bone& b = bones_[bi];
      GameObject* o = b.object.get();
      if (!o) continue;
      const ClipChannel& ch = a.channels[c];
      // Values build on the setup pose, not on what an earlier track wrote, so a later track
      // replaces the same property. With a setup x of 5, track 0 adding 10 and track 1 adding 3,
      // the bone ends at 8.
      switch (ch.property) {
        case ChannelProperty::Position:
          o->transform().localPosition(b.position + ch.SampleVector(time));
          break;
        case ChannelProperty::RotationZ:
          o->transform().localRotation(b.rotation * Quaternion::AngleAxis(ch.SampleFloat(time), Vector3::forward()));
          break;
        case ChannelProperty::Scale: {
          const Vector3 s = ch.SampleVector(time);
          o->transform().localScale({b.scale.x * s.x, b.scale.y * s.y, b.scale.z * s.z});
          break;
        }
        // Finalize refuses channels with other properties.
        default:
          break;
      }
    }
  }
}

}  // namespace engine
