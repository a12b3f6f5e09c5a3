#pragma once
// The white full-screen flash: up to half opacity and back in time / 2 seconds
// of game time; a new call restarts it from transparent.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

namespace engine::ui {
class Image;
}

class LightScreen : public engine::SceneSingleton<LightScreen> {
 public:
  engine::ui::Image* image = nullptr;

  static void Action(float time);

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine IEAction(float time);
  engine::RoutineHandle flash_;
};
