#pragma once
// A keyboard shortcut for the button beside it: the key clicks the button when
// nothing else covers it at its place on screen and it is interactable.
#include <engine/input/Key.h>
#include <engine/scene/Component.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Selectable.h>

class ButtonKeyBoard : public engine::Component {
 public:
  engine::Key keyCode{};

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::ui::Button* button = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};
