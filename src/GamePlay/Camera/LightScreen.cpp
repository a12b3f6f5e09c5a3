/*
 * Runs the flash as one routine on the scene's instance: the static entry finds that instance,
 * stops the flash in progress and starts another, which steps the image's alpha frame by frame.
 */
#include "GamePlay/Camera/LightScreen.h"

#include <engine/scene/GameObject.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/ui/Graphic.h>

void LightScreen::OnCreate() {
  SceneSingleton::OnCreate();
  image = GetComponent<engine::ui::Image>();
}

void LightScreen::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void LightScreen::Action(float time) {
  LightScreen* self = Instance();
  if (!self) return;
  self->StopRoutine(self->flash_);
  self->flash_ = self->StartRoutine(self->IEAction(time));
}

engine::Routine LightScreen::IEAction(float time) {
  if (!image) co_return;
  float alpha = 0.0f;
  image->color({1, 1, 1, alpha});
  while (alpha < 0.5f) {
    co_await engine::Wait::NextFrame();
    // The rise takes time / 4 seconds: with time 1 and frames of 0.1 s, alpha goes 0.2, 0.4, 0.5.
    alpha = engine::Mathf::MoveTowards(alpha, 0.5f, 2.0f * engine::Time::deltaTime() / time);
    image->color({1, 1, 1, alpha});
  }
  while (alpha > 0.0f) {
    co_await engine::Wait::NextFrame();
    alpha = engine::Mathf::MoveTowards(alpha, 0.0f, 2.0f * engine::Time::deltaTime() / time);
    image->color({1, 1, 1, alpha});
  }
}
