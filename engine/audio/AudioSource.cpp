/*
 * Keeps a source's play state as a clock in seconds and mirrors it onto an output voice when one
 * can be had. Play and a seek raise startPending_, and StartOutputIfAudible turns that into a
 * voice once neither the source's own pause nor the global one holds. The AudioSystem moves the
 * clock through Advance and passes on global pause and volume changes. Without a system the state
 * is kept but the clock stands still.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
bool g_warnedNoSystem = false;
}

AudioSource::~AudioSource() { Detach(); }

void AudioSource::Attach() {
  if (system_) return;
  if (AudioSystem* sys = AudioSystem::Current()) {
    sys->Register(this);
  } else if (!g_warnedNoSystem) {
    g_warnedNoSystem = true;
    Log::Warning("audio: no AudioSystem; audio sources keep their state but play nothing and do not advance");
  }
}

void AudioSource::Detach() {
  // The voice must stop first: StopOutput reaches the output through system_, which Unregister
  // clears.
  StopOutput();
  if (system_) system_->Unregister(this);
}

void AudioSource::OnCreate() { Attach(); }

void AudioSource::OnEnable() {
  if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  Detach();
}

void AudioSource::clip(AudioClipPtr value) {
  if (value == clip_) return;
  // The output plays the old clip by reference, so its voice has to end before the pointer to that
  // clip is let go.
  Stop();
  clip_ = std::move(value);
}

bool AudioSource::SetClip(std::string_view name) {
  AudioClipPtr c = AudioSystem::FindClip(name);
  const bool found = c != nullptr;
  clip(std::move(c));
  return found;
}

void AudioSource::volume(float value) {
  // std::clamp would let a NaN through, so non-finite values become silence.
  volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  if (voice_ >= 0 && system_) system_->output().SetVolume(voice_, OutputVolume());
}

float AudioSource::OutputVolume() const { return volume_ * AudioListener::volume(); }

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("audio: Play on \"" + name() + "\" without a clip; nothing plays");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: Play on \"" + name() + "\", which is disabled or inactive; nothing plays");
    return;
  }
  // A source already playing, even if paused, restarts at 0; a stopped one begins where time()
  // left its position.
  const double from = playing_ ? 0.0 : position_;
  StopOutput();
  playing_ = true;
  paused_ = false;
  position_ = from;
  startPending_ = true;
  StartOutputIfAudible();
}

void AudioSource::Stop() {
  StopOutput();
  playing_ = false;
  paused_ = false;
  startPending_ = false;
  position_ = 0.0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ >= 0 && system_) system_->output().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (voice_ >= 0 && system_) system_->output().SetPaused(voice_, AudioListener::pause());
  StartOutputIfAudible();
}

void AudioSource::time(float seconds) {
  const double len = clip_ ? clip_->lengthSeconds() : 0.0;
  double t = std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0;
  // Keep the position inside the clip: the last sample at most.
  t = std::clamp(t, 0.0, std::max(0.0, len - 1.0 / AudioClip::kSampleRate));
  position_ = t;
  if (playing_) {
    // AudioOutput has no seek, so a new position means ending the voice and starting another at
    // the new frame.
    StopOutput();
    startPending_ = true;
    StartOutputIfAudible();
  }
}

void AudioSource::StopOutput() {
  if (voice_ >= 0 && system_) system_->output().Stop(voice_);
  voice_ = -1;
}

void AudioSource::StartOutputIfAudible() {
  if (!startPending_ || !playing_ || paused_ || AudioListener::pause()) return;
  // Cleared even when no voice results: a Start that returns -1 is not tried again, and the clock
  // runs on without sound.
  startPending_ = false;
  if (!system_ || !clip_) return;
  const auto frame = static_cast<std::size_t>(position_ * AudioClip::kSampleRate);
  voice_ = system_->output().Start(*clip_, frame, loop_, OutputVolume());
}

void AudioSource::Advance(double seconds) {
  if (!playing_ || paused_ || !clip_) return;
  position_ += seconds;
  const double len = clip_->lengthSeconds();
  if (position_ < len) return;
  if (loop_ && len > 0.0) {
    // fmod keeps the overshoot: a 2 s loop at 1.9 s advanced by 0.3 s lands on 0.2 s. It also
    // copes with a step longer than the whole clip.
    position_ = std::fmod(position_, len);
    if (voice_ >= 0) system_->output().Wrapped(voice_);
  } else {
    Stop();
  }
}

void AudioSource::ListenerPauseChanged(bool paused) {
  if (!playing_) return;
  // Lifting the global pause must not wake a source that was paused on its own, hence the or. A
  // voice exists only while system_ is set, so the pointer needs no check.
  if (voice_ >= 0) system_->output().SetPaused(voice_, paused || paused_);
  if (!paused) StartOutputIfAudible();
}

void AudioSource::ListenerVolumeChanged() {
  if (voice_ >= 0) system_->output().SetVolume(voice_, OutputVolume());
}

}  // namespace engine
