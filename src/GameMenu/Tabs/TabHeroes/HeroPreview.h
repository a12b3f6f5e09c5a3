#pragma once
// The animated hero figure of the menus: while shown it plays its action,
// then idles for 5 to 10 real seconds, and again. Its animator (on the same
// object) holds the two states.
#include <string>

#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>
#include <engine/routine/Routine.h>

class HeroPreview : public engine::Component {
 public:
  std::string clipIdle = "idle";
  std::string clipAction = "action";

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine Loop();
  engine::Animator* anim = nullptr;
};
