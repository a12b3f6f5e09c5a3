/*
 * Owns the output, the clip library and the list of registered sources, and drives the sources
 * once per frame. The static listener and FindClip reach the system through g_current, which the
 * constructor sets and the destructor hands back to the previous system. Sources register
 * themselves and remember their index in the list, so leaving it needs no search.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
}

void AudioListener::pause(bool value) {
  if (pause_ == value) return;
  // The new value is stored before the sources are told, because StartOutputIfAudible reads it
  // back when a pause is lifted.
  pause_ = value;
  if (g_current) g_current->ApplyListenerPause();
}

void AudioListener::volume(float value) {
  volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  if (g_current) g_current->ApplyListenerVolume();
}

AudioSystem::AudioSystem(AudioOptions options) {
  if (g_current) Log::Error("audio: a second AudioSystem was made; the newest one serves the sources made from now on");
  // The listener state is static and would otherwise carry a pause or volume over from an earlier
  // system.
  AudioListener::pause_ = false;
  AudioListener::volume_ = 1.0f;
  if (options.output == AudioOptions::Output::Auto) {
    std::string error;
    output_ = OpenMixerOutput(std::max(1, options.channels), error);
    if (!output_) Log::Warning("audio: no sound device (" + error + "); using the null mixer");
  }
  // From here on output_ is non-null until the destructor, which output() and HasDevice() rely on.
  if (!output_) output_ = std::make_unique<NullAudioOutput>();
  sources_.reserve(256);
  previous_ = g_current;
  g_current = this;
  if (options.loadClips) {
    const std::string dir = options.clipFolder.empty() ? Paths::AssetFile("audio") : options.clipFolder;
    report_ = clips_.LoadDirectory(dir);
  }
}

AudioSystem::~AudioSystem() {
  // Sources outliving the system (not the Engine's order, which ends scenes
  // first) stop and forget it, so none calls into a closed device later.
  for (AudioSource* s : sources_) {
    // StopOutput needs system_ to reach the output, so it comes before the pointer is cleared.
    s->StopOutput();
    s->system_ = nullptr;
    s->systemIndex_ = -1;
  }
  sources_.clear();
  // Only the current system hands the role back; one destroyed out of turn leaves the newer system
  // in place.
  if (g_current == this) g_current = previous_;
  output_.reset();  // closes the device after every voice is stopped
}

AudioSystem* AudioSystem::Current() { return g_current; }

AudioClipPtr AudioSystem::FindClip(std::string_view name) {
  if (g_current) return g_current->clips_.Get(name);
  Log::Warning("audio clip \"" + std::string(name) + "\" asked for with no AudioSystem; nothing plays");
  return nullptr;
}

void AudioSystem::BeginFrame() {
  if (AudioListener::pause_) return;
  const double dt = Time::unscaledDeltaTime();
  // Index loop: Advance only stops sources, it never adds or removes them.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(dt);
}

void AudioSystem::Register(AudioSource* source) {
  source->system_ = this;
  source->systemIndex_ = static_cast<int>(sources_.size());
  sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  const auto i = static_cast<std::size_t>(source->systemIndex_);
  if (source->systemIndex_ >= 0 && i < sources_.size() && sources_[i] == source) {
    // The last source fills the gap and takes over its index: removing index 1 of 4 moves the
    // source at 3 to 1. When the source is itself the last, it is only popped. The order of the
    // list is not kept.
    sources_[i] = sources_.back();
    sources_[i]->systemIndex_ = static_cast<int>(i);
    sources_.pop_back();
  }
  source->system_ = nullptr;
  source->systemIndex_ = -1;
}

void AudioSystem::ApplyListenerPause() {
  for (AudioSource* s : sources_) s->ListenerPauseChanged(AudioListener::pause_);
}

void AudioSystem::ApplyListenerVolume() {
  for (AudioSource* s : sources_) s->ListenerVolumeChanged();
}

}  // namespace engine
