#pragma once
// The settings of the pause board: the corner of the stage's controls (left or
// right, grouped so that one is on), the device's vibration, the screen shake
// and the hero's voice. Each change is saved at once; the readers (vibrator,
// camera shake, hero voice, corner elements) read the saved value at each use.
// The toggles show the saved values before their handlers are attached, so
// starting the panel saves nothing.
#include <engine/scene/Component.h>

namespace engine::ui {
class Toggle;
}

class InGameSettings : public engine::Component {
 public:
  engine::ui::Toggle* left = nullptr;
  engine::ui::Toggle* right = nullptr;
  engine::ui::Toggle* vibration = nullptr;
  engine::ui::Toggle* screenVibration = nullptr;
  engine::ui::Toggle* voice = nullptr;

  void OnValueLeftChanged(bool value);
  void OnValueRightChanged(bool value);
  void OnValueVibrationChanged(bool value);
  void OnValueScreenVibrationChanged(bool value);
  void OnValueVoiceChanged(bool value);

 public:  // hooks
  void OnStart() override;
};
