/*
 * Each setter stores its factor and Reload multiplies the four into the engine's scale, so one
 * factor of 0 stops game time whatever the others hold. Constants at namespace scope register the
 * start-up hook and the reset during static initialisation, before any call from the game.
 */
#include "Scripts/Others/TimeGame.h"

#include <engine/core/StaticState.h>
#include <engine/core/Time.h>
#include <engine/scene/Engine.h>

#include "Scripts/Others/EventDispatcher.h"

namespace {
const bool kRegistered = [] {
  engine::Engine::RegisterStartupHook("TimeGame.Init", &TimeGame::Init);
  return true;
}();
}  // namespace

void TimeGame::TimeScalePauseGame(float value) {
  timeScalePauseGame = value;
  Reload();
}

void TimeGame::TimeScaleAds(float value) {
  timeScaleAds = value;
  Reload();
}

void TimeGame::TimeTutorial(float value) {
  timeTutorial = value;
  Reload();
}

void TimeGame::TimeSpeedGame(float value) {
  timeSpeedGame = value;
  EventDispatcher::PostEvent(EventID::SpeedGameChanged);
  Reload();
}

void TimeGame::Reload() {
  engine::Time::timeScale(timeScalePauseGame * timeScaleAds * timeSpeedGame * timeTutorial);
}

void TimeGame::Init() {
  (void)kRegistered;
  engine::Engine::Current().sceneUnloaded.Add([](const std::string&) { OnSceneUnloaded(); });
}

void TimeGame::OnSceneUnloaded() {
  // Going through the setters rewrites the scale at each step and posts SpeedGameChanged at every
  // unload, even when the speed was already 1.
  TimeScalePauseGame(1.0f);
  TimeScaleAds(1.0f);
  TimeSpeedGame(1.0f);
  // A scene left while the tutorial waited would otherwise start frozen.
  TimeTutorial(1.0f);
}

void TimeGame::Reset() {
  // Assigns the fields directly, because TimeSpeedGame would post its event.
  timeScalePauseGame = timeScaleAds = timeTutorial = timeSpeedGame = 1.0f;
  Reload();
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("TimeGame", [] { TimeGame::Reset(); });
}  // namespace
