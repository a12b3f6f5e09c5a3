#pragma once
// Plays a sound when the button beside it is clicked or the toggle changes;
// an empty name plays none (a button whose action picks its own sound).
#include <string>

#include <engine/scene/Component.h>

class ButtonSounds : public engine::Component {
 public:
  std::string soundName = "click_ui";

 protected:
  void OnCreate() override;
};
