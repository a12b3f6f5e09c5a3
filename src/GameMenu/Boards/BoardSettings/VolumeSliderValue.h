#pragma once
// A volume slider with its "{0}%" label: it starts at the saved volume and
// sets the volume (which its owner saves and applies) as it moves. The music
// and sound sliders differ only in the volume they set.
#include <string>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "Scripts/Others/StringFormat.h"

template <float (*Get)(), void (*Set)(float)>
class VolumeSliderValue : public engine::Component {
 public:
  engine::ui::Slider* slider = nullptr;
  engine::ui::Label* valueText = nullptr;

  // The label shows the whole percent (0.755 shows 75%); then the volume is set.
  void OnValueChanged(float value) {
    if (valueText) valueText->text(StringFormat::Format("{0}%", {std::to_string(static_cast<int>(value * 100.0f))}));
    Set(value);
  }

 protected:
  void OnCreate() override { valueText = GetComponent<engine::ui::Label>(); }
  void OnStart() override {
    if (!slider) return;
    slider->SetValueWithoutNotify(Get());
    OnValueChanged(slider->value());
    slider->onValueChanged.Add([this](float v) { OnValueChanged(v); });
  }
};
