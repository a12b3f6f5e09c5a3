#pragma once
// Shakes the camera node for half the requested time, then blocks further
// shakes for 1.5 s. Off when the player turned screen shake off.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

class CameraVibrate : public engine::SceneSingleton<CameraVibrate> {
 public:
  engine::Ref<engine::GameObject> cam;  // scene data: the shaken node
  float A = 1.0f;
  float intensity = 1.0f;
  bool vibrating = false;

  static void Vibrate(float time);

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine IEVibrate(float T);
};
