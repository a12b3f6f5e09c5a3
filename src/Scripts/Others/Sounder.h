#pragma once
// Plays a sound a little after its object is enabled, with a chance in percent.
#include <string>

#include <engine/scene/Component.h>

class Sounder : public engine::Component {
 public:
  float timeDelay = 0.0f;
  std::string soundName;
  int percentage = 100;

  void Play();

 protected:
  void OnEnable() override;
};
