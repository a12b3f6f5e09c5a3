#pragma once
// SkeletonPlayer: plays bone-track animations of a SkeletonData on the bones
// under its object, on numbered tracks (0 .. kMaxTracks-1).
//
//  - SetAnimation(track, name, loop) replaces the track's animation and drops
//    its queue. AddAnimation(track, name, loop, delay) queues one: it starts
//    when the animation ahead of it has run `delay` seconds; a delay of 0 or
//    less counts from that one's end (its next loop end when it loops), so
//    AddAnimation(0, "idle", true, 0) follows at once. On an empty track the
//    delay postpones the start.
//  - An animation that was just set starts in that frame at time 0 (its
//    events at 0 fire) and runs from the next frame, as Animator states do.
//  - `complete` fires with the animation's name and track each time it
//    reaches its end: once for a non-looping one, at every pass for a looping
//    one (several in a long frame, in order). A queued animation takes over
//    in the frame the one ahead reaches the switch time, with the rest of the
//    frame's time, after that one's events and completion.
//  - Events fire once each, in time order, to the IAnimationEventReceiver
//    components of the object. Handlers (complete too) may set, queue or
//    clear animations; the rest of the old pass is not raised.
//  - Each frame every bone returns to its setup pose and the tracks apply in
//    order, later tracks over earlier ones.
//  - Deactivation keeps the tracks; the player simply does not advance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class AnimationSystem;
class GameObject;

class SkeletonPlayer : public Component {
 public:
  static constexpr int kMaxTracks = 8;

  SkeletonPlayer() = default;
  explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> skeleton,
                          AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled);

  // Takes a finalised skeleton (false and a log line otherwise); clears the tracks.
  bool SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
  const SkeletonData* skeleton() const { return skeleton_.get(); }

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
  float timeScale = 1.0f;

  // False (logged) for an unknown animation or a bad track.
  bool SetAnimation(int track, std::string_view animationName, bool loop);
  bool AddAnimation(int track, std::string_view animationName, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();

  bool HasAnimation(std::string_view animationName) const;
  // Seconds, or -1 for an unknown animation.
  float GetDuration(std::string_view animationName) const;
  // Name of the animation playing on a track (empty when none).
  const std::string& CurrentAnimation(int track) const;
  // Seconds the track's animation has played (passes included).
  float TrackTime(int track) const;
  std::size_t QueuedCount(int track) const;

  // (animation name, track)
  Event<const std::string&, int> complete;

  // Re-reads the bones and their setup poses (after the bone objects changed).
  void Rebind();

  void Step(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Outcome { Done, Restart, Stopped };
  struct Entry {
    int animation = -1;
    bool loop = false;
    double delay = 0.0;  // queued: start time in the previous entry's time; current: seconds still to wait
    double time = 0.0;      // seconds played, passes included
    double passTime = 0.0;  // seconds into the current pass
    bool fresh = true;      // set during this frame: starts without advancing
    bool entered = false;   // start events raised
    bool completedOnce = false;
  };
  struct Track {
    bool active = false;
    Entry current;
    std::vector<Entry> queue;
    std::uint32_t generation = 0;
  };
  struct Bone {
    Ref<GameObject> object;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
  };

  Track* TrackAt(int track, const char* what);
  Outcome Fire(int trackIndex, const Entry& entry, double from, double to, bool includeFrom);
  Outcome Advance(int trackIndex, double amount);
  Outcome Complete(int trackIndex, const Entry& entry);
  void StepTrack(int trackIndex, double budget);
  void Bind();
  void Apply();
  void Warn(const std::string& text) const;

  friend class AnimationSystem;
  AnimationSystem* system_ = nullptr;
  std::size_t systemSlot_ = 0;

  std::shared_ptr<const SkeletonData> skeleton_;
  std::vector<Track> tracks_;
  std::vector<Bone> bones_;
  bool bound_ = false;
  mutable int warningsLeft_ = 8;
};

}  // namespace engine
