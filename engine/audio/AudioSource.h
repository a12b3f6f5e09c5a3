#pragma once
// A sound player on an object: a clip, a volume, a loop flag, and the play
// state with its position. The source keeps its own clock (advanced by the
// AudioSystem at the start of every frame with the real frame time), so play
// state, position and end of clip behave the same with a sound device and
// under the null mixer.
//
//   Play      starts from the beginning; on a stopped source whose position was
//             set (time(t)), from that position
//   Pause     halts at the current position; isPlaying() turns false
//   UnPause   resumes a paused source where it stood
//   Stop      ends playback; the position returns to 0
//   end       a clip that reaches its end stops (position 0); a looping one wraps
//   global    AudioListener::pause(true) halts every source; isPlaying() stays
//             true and the position stands still until it is lifted; a source
//             started meanwhile begins when it is lifted
//   disabled  a source whose object leaves the active hierarchy (or that is
//             disabled) stops; Play on such a source logs and does nothing
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // Setting another clip stops the source.
  void clip(AudioClipPtr value);
  // The clip of that name from the audio system's library; false (logged, and
  // the clip cleared) when there is none.
  bool SetClip(std::string_view name);

  float volume() const { return volume_; }
  void volume(float value);  // clamped to [0, 1]
  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  // Plays when the source is enabled (and at its creation), as scene data may ask.
  bool playOnEnable() const { return playOnEnable_; }
  void playOnEnable(bool value) { playOnEnable_ = value; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();

  // Playing and not paused by Pause (the global pause does not change it).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Position in seconds, in [0, clip length).
  float time() const { return static_cast<float>(position_); }
  double timeAsDouble() const { return position_; }
  // Seeks; clamped into the clip (0 without a clip).
  void time(float seconds);

  // The voice on the audio output, -1 when none (stopped, null mixer, or
  // waiting for the global pause to lift). For diagnostics and tests.
  int outputVoice() const { return voice_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  void Attach();
  void Detach();
  void StopOutput();
  void StartOutputIfAudible();
  float OutputVolume() const;
  // System calls.
  void Advance(double seconds);
  void ListenerPauseChanged(bool paused);
  void ListenerVolumeChanged();

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnEnable_ = false;

  bool playing_ = false;
  bool paused_ = false;
  bool startPending_ = false;  // playing, but the output has not been started (global pause, seek)
  double position_ = 0.0;
  int voice_ = -1;

  AudioSystem* system_ = nullptr;
  int systemIndex_ = -1;
};

}  // namespace engine
