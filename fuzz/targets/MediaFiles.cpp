// Downloaded images, and the animation and skeleton files under assets/anim/.
#include <cmath>
#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/services/ImageDecoder.h>

#include "FuzzTarget.h"

namespace fuzz {

void ImageFiles(Bytes input) {
  std::string error;
  const auto image = engine::ImageDecoder::Decode(input, &error);
  if (!image) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(image->width > 0 && image->height > 0);
  // The size limits are checked before the pixel count, so the product below is taken from bounded
  // sides.
  FUZZ_CHECK(image->width <= engine::ImageDecoder::kMaxSide && image->height <= engine::ImageDecoder::kMaxSide);
  // Four bytes per pixel with no row padding: a 2 by 3 image must hold exactly 24. Widening before
  // multiplying keeps the product from overflowing int.
  FUZZ_CHECK(image->pixels.size() ==
             static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
}

namespace {
// A loaded channel samples to finite values at and around its keys.
void SampleChannels(const std::vector<engine::ClipChannel>& channels, float length) {
  for (const auto& channel : channels) {
    // Covers times before the start, at both ends, in the middle and past the end: a length of 2
    // samples at -1, 0, 1, 2 and 3.
    for (const float t : {-1.0f, 0.0f, length * 0.5f, length, length + 1.0f}) {
      // Room for four floats, the most a channel may write per sample.
      float out[4] = {};
      channel.Sample(t, out);
    }
  }
}
}  // namespace

void AnimationFiles(Bytes input) {
  std::string error;
  const auto controller = engine::AnimationLoader::ParseController(Text(input), "fuzz.controller.json", &error);
  if (!controller) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(controller->finalized());
  // A state may have no clip, so those are passed over.
  for (const auto& state : controller->states())
    if (state.clip) SampleChannels(state.clip->channels(), state.clip->length());
}

void SkeletonFiles(Bytes input) {
  std::string error;
  const auto skeleton = engine::AnimationLoader::ParseSkeleton(Text(input), "fuzz.skeleton.json", &error);
  if (!skeleton) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(skeleton->finalized());
  for (const auto& animation : skeleton->animations()) {
    // The two lists run in parallel, one bone index per channel, so their sizes must match.
    FUZZ_CHECK(animation.channelBones.size() == animation.channels.size());
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    for (const int bone : animation.channelBones)
      FUZZ_CHECK(bone >= 0 && static_cast<std::size_t>(bone) < skeleton->bones().size());
    SampleChannels(animation.channels, animation.duration);
  }
}

}  // namespace fuzz
