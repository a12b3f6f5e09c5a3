/*
 * Runs a fading vertical shake as a routine on the scene's single instance; `vibrating` turns away
 * requests until the routine ends.
 */
#include "GamePlay/Camera/CameraVibrate.h"

#include <cmath>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameDatas.h"

void CameraVibrate::OnCreate() { SceneSingleton::OnCreate(); }

void CameraVibrate::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void CameraVibrate::Vibrate(float time) {
  CameraVibrate* self = Instance();
  if (!self || !GameDatas::IsScreenVibration() || self->vibrating) return;
  self->StopAllRoutines();
  self->StartRoutine(self->IEVibrate(time * 0.5f));
}

engine::Routine CameraVibrate::IEVibrate(float T) {
  vibrating = true;
  float a = A;
  float t = 0.0f;
  while (t < T) {
    const float dt = engine::Time::deltaTime();
    t += dt;
    if (engine::GameObject* node = cam.get()) node->transform().localPosition({0.0f, a * std::sin(t * intensity * 10.0f), 0.0f});
    // The amplitude falls linearly from A toward 0 over T. With T at 0 the loop is skipped, so
    // nothing divides by it.
    a -= A * dt / T;
    co_await engine::Wait::NextFrame();
  }
  // The flag stays set during this wait: a request of 1 shakes for 0.5 s and blocks others for
  // about 2 s.
  co_await engine::Wait::Seconds(1.5f);
  vibrating = false;
}
