#pragma once
// The audio system: opens the sound device through SDL2_mixer (or, when none
// can open or when asked, the null mixer), loads the clip library, advances
// every audio source at the start of each frame (BeginFrame, with the real
// frame time, so sounds run on while the game's time scale is 0) and closes
// the device when the engine ends.
//
//   engine.AddSystem<engine::AudioSystem>();                 // device if possible, clips from assets/audio/
//   AudioOptions o; o.output = AudioOptions::Output::Null;  // headless: never open a device
//   engine.AddSystem<engine::AudioSystem>(o);
//
// One AudioSystem exists at a time (the mixer device is global); AudioSystem::Current() finds it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/System.h"

namespace engine {

class AudioSource;

struct AudioOptions {
  enum class Output {
    Auto,    // the sound device when it opens, else the null mixer
    Null,    // never open a device (headless runs, tests)
  };
  Output output = Output::Auto;
  bool loadClips = true;
  std::string clipFolder;  // empty: assets/audio/
  int channels = 64;       // mixer channels at start; more are added when all are busy
};

// The global pause and master volume over every source.
class AudioListener {
 public:
  static bool pause() { return pause_; }
  // Halts (true) or resumes (false) every source at once; see AudioSource.h.
  static void pause(bool value);
  static float volume() { return volume_; }
  // Master volume in [0, 1], applied on top of each source's volume.
  static void volume(float value);

 private:
  friend class AudioSystem;
  static inline bool pause_ = false;
  static inline float volume_ = 1.0f;
};

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(AudioOptions options = {});
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();
  // A clip of the current system's library; null (logged) when it or the system is missing.
  static AudioClipPtr FindClip(std::string_view name);

  AudioClipLibrary& clips() { return clips_; }
  const AudioClipLibrary::LoadReport& loadReport() const { return report_; }
  AudioOutput& output() { return *output_; }
  bool HasDevice() const { return output_->IsDevice(); }
  std::size_t SourceCount() const { return sources_.size(); }

  void BeginFrame() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void ApplyListenerPause();
  void ApplyListenerVolume();

  std::unique_ptr<AudioOutput> output_;
  AudioClipLibrary clips_;
  AudioClipLibrary::LoadReport report_;
  std::vector<AudioSource*> sources_;
  AudioSystem* previous_ = nullptr;  // the system that was current before this one
};

}  // namespace engine
