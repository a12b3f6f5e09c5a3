#pragma once
// The global time scale as the product of four factors, each 1 at start:
// the pause of a stage board, a playing rewarded video, the stage-1
// tutorial's wait and the double-speed test button. Setting any factor sets
// engine::Time::timeScale to the product.
//
// At every scene unload the pause, ads, speed and tutorial factors return to 1
// (Init, a start-up hook), so the next scene never starts paused; the tutorial
// sets its factor again when it waits.
class TimeGame {
 public:
  static float TimeScalePauseGame() { return timeScalePauseGame; }
  static void TimeScalePauseGame(float value);
  static float TimeScaleAds() { return timeScaleAds; }
  static void TimeScaleAds(float value);
  static float TimeTutorial() { return timeTutorial; }
  static void TimeTutorial(float value);
  static float TimeSpeedGame() { return timeSpeedGame; }
  // Posts SpeedGameChanged (no payload) first, then applies the scale.
  static void TimeSpeedGame(float value);

  // engine::Time::timeScale = pause x ads x speed x tutorial.
  static void Reload();
  // Start-up hook: resets the factors at every scene unload.
  static void Init();
  // Every factor back to 1 without posting (tests).
  static void Reset();

 private:
  static void OnSceneUnloaded();
  static inline float timeScalePauseGame = 1.0f;
  static inline float timeScaleAds = 1.0f;
  static inline float timeTutorial = 1.0f;
  static inline float timeSpeedGame = 1.0f;
};
