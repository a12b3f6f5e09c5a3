/*
 * Runs the delay as a routine and keeps its handle, so that a new call can stop the old countdown.
 */
#include "Scripts/Others/ObjectActivate.h"

#include <engine/scene/GameObject.h>

void ObjectActivate::SetOff(float time) {
  StopRoutine(delay_);
  delay_ = StartRoutine([](engine::GameObject* self, float seconds) -> engine::Routine {
    co_await engine::Wait::Seconds(seconds);
    self->SetActive(false);
  }(gameObject(), time));
}
