#pragma once
// Test button: the stage at double speed.
#include <engine/scene/Component.h>

class ImageUI;

class ButtonSpeed : public engine::Component {
 public:
  ImageUI* imageUI = nullptr;

  bool X2() const { return x2; }
  void X2(bool value);
  void ChangeSpeed() { X2(!x2); }

 public:  // hooks
  void OnCreate() override { X2(false); }
  void OnStart() override;

 private:
  bool x2 = false;
};
