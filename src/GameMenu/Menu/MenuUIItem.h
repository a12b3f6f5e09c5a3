#pragma once
// One button of the menu's tab bar. Its selected and unselected looks are the
// states of its animator, switched by the bool "activate".
#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>

class MenuUIItem : public engine::Component {
 public:
  engine::Animator* anim = nullptr;

  void Activate(bool value);

 protected:
  void OnCreate() override;
};
