#pragma once
// Frame time as the game reads it. The Engine writes these values once per
// frame; everything else only reads them.
//
//   deltaTime          scaled frame time (0 while timeScale is 0); fixedDeltaTime inside fixed hooks
//   unscaledDeltaTime  real frame time, capped at maximumDeltaTime
//   time               scaled seconds since start (game time)
//   unscaledTime / realtimeSinceStartup   real seconds since start
//   frameCount         frames begun since start
//   timeScale          global factor on game time; 0 freezes every game wait and fixed step
//   targetFrameRate    frames per second the windowed loop aims at
namespace engine {

class Time {
 public:
  static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static double timeAsDouble() { return time_; }
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(realtime_); }
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static double realtimeAsDouble() { return realtime_; }
  static long long frameCount() { return frameCount_; }

  static float timeScale() { return timeScale_; }
  static void timeScale(float value) { timeScale_ = value < 0.0f ? 0.0f : value; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void targetFrameRate(int fps) { targetFrameRate_ = fps; }

  static constexpr float maximumDeltaTime = 1.0f / 3.0f;

 private:
  friend class Engine;
  friend class TimeTestAccess;
  static void Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    time_ = realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    targetFrameRate_ = 60;
    inFixed_ = false;
  }
  static inline float deltaTime_ = 0.0f;
  static inline float unscaledDeltaTime_ = 0.0f;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline double time_ = 0.0;
  static inline double realtime_ = 0.0;
  static inline long long frameCount_ = 0;
  static inline float timeScale_ = 1.0f;
  static inline int targetFrameRate_ = 60;
  static inline bool inFixed_ = false;
};

}  // namespace engine
