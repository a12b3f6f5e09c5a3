/*
 * Builds a clip from interleaved samples, cutting the buffer back to whole frames: 5 samples
 * become 2 frames.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> interleaved)
    : name_(std::move(name)), samples_(std::move(interleaved)) {
  frames_ = samples_.size() / kChannels;
  samples_.resize(frames_ * kChannels);
}

}  // namespace engine
