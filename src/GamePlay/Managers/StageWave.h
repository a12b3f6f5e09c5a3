#pragma once
// What the stage reads of the wave director: whether a boss fight runs and
// how long a wave lasts. The wave director installs its answers when it is
// created; until then there is no boss fight and a wave lasts 300 s.
#include <functional>

#include <engine/core/StaticState.h>

class StageWave {
 public:
  static bool bossAction() { return bossAction_ ? bossAction_() : false; }
  static float waveDuration() { return waveDuration_ ? waveDuration_() : 300.0f; }
  static void Install(std::function<bool()> bossAction, std::function<float()> waveDuration) {
    bossAction_ = std::move(bossAction);
    waveDuration_ = std::move(waveDuration);
  }
  static void Reset() { Install(nullptr, nullptr); }

 private:
  static inline std::function<bool()> bossAction_;
  static inline std::function<float()> waveDuration_;
  // Back to its start with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ = engine::StaticState::Join("StageWave", [] { Reset(); });
};
