#pragma once
// "Description": the tooltip. It is placed near a world position, kept on
// screen, and hidden by the next touch that begins after it opened.
#include <string_view>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IPopup.h"

class Description : public engine::Component, public IPopup {
 public:
  engine::GameObject* board = nullptr;
  engine::ui::Label* describeText = nullptr;

  void InitPopup() override {}
  void Setup(engine::Vector3 pos, std::string_view text);

 protected:
  void OnUpdate() override;
};
