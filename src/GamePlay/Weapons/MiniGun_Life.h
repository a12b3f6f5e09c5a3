#pragma once
// The mini-gun's life: Action starts the timer, whose end is DestroyGun;
// DestroyGun (also the dropper's way of clearing its guns) tells the dropper
// and plays "Hide", whose end puts the gun away. Until then it still aims and
// fires.
#include <functional>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

namespace engine {
class Animator;
}

class MiniGun_Life : public engine::Component {
 public:
  engine::Animator* anim = nullptr;                       // template
  std::function<void(engine::GameObject*)> onDestroyed;  // set by the dropper

  void Action(float timeLife);
  void DestroyGun();

 private:
  engine::Routine IELife(float timeLife);
};
