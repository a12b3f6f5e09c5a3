#pragma once
// The white full-screen flash: up to half opacity and back in time / 2 seconds
// of game time; a new call restarts it from transparent.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine::ui {
class Image;
}

class LightScreen : public engine::Component {
 public:
  static LightScreen* Instance() { return instance_.get(); }
  engine::ui::Image* image = nullptr;

  static void Action(float time);

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine IEAction(float time);
  engine::RoutineHandle flash_;
  static inline engine::Ref<LightScreen> instance_;
};
