#pragma once
// Test button: the stage plays itself (the hero drives, the talent board
// picks, level-ups open no board) until the player pushes the joystick.
#include <engine/scene/Component.h>

class ImageUI;

class ButtonAuto : public engine::Component {
 public:
  ImageUI* imageUI = nullptr;

  bool Active() const { return active; }
  void Active(bool value);
  void Change() { Active(!active); }

 public:  // hooks
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool active = false;
};
