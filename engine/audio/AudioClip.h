#pragma once
// A sound ready to play: 16-bit signed stereo PCM at the engine's one output
// rate (kSampleRate). Every clip, synthesised or decoded from a file, is held
// in this form, so the mixer never converts while playing and the null mixer
// knows each clip's exact length.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // `interleaved` holds kChannels samples per frame; a trailing odd sample is dropped.
  AudioClip(std::string name, std::vector<std::int16_t> interleaved);

  const std::string& name() const { return name_; }
  // Length in seconds.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(frames_) / kSampleRate; }
  // Sample frames (one sample per channel each).
  std::size_t frames() const { return frames_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  std::size_t frames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
