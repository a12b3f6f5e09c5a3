#pragma once
// What actually makes sound. Audio sources keep their own play state and
// position; an output only mirrors it: start a clip at a frame, stop, pause,
// set the volume. The mixer output plays on SDL2_mixer channels; the null
// output (headless runs, tests, no sound device) does nothing, so the game
// behaves the same with or without a device.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // True when a sound device plays what this output is given.
  virtual bool IsDevice() const = 0;
  // Plays `clip` from `startFrame` at `volume` (0..1). With `loop` it repeats
  // from the start after each end. Returns a voice id >= 0, or -1 when nothing
  // plays (null output, no channel free). The clip must outlive the voice.
  virtual int Start(const AudioClip& clip, std::size_t startFrame, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // The source's clock passed the end of a looping clip: a voice that began
  // mid-clip goes on looping the whole clip from here.
  virtual void Wrapped(int voice) = 0;
  // Whether a voice is producing sound now (false when paused or finished).
  virtual bool IsSounding(int voice) const = 0;
  virtual int VoicesInUse() const = 0;
};

class NullAudioOutput final : public AudioOutput {
 public:
  bool IsDevice() const override { return false; }
  int Start(const AudioClip&, std::size_t, bool, float) override { return -1; }
  void Stop(int) override {}
  void SetPaused(int, bool) override {}
  void SetVolume(int, float) override {}
  void Wrapped(int) override {}
  bool IsSounding(int) const override { return false; }
  int VoicesInUse() const override { return 0; }
};

// Opens the sound device through SDL2_mixer at AudioClip's rate and format with
// `channels` mixing channels (more are added when a busy moment needs them).
// Returns null, with the reason in `error`, when no device can open.
std::unique_ptr<AudioOutput> OpenMixerOutput(int channels, std::string& error);

}  // namespace engine
