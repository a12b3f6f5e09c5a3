#pragma once
// "NoticePopup": a text and a close button.
#include <string_view>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IPopup.h"

class PopupNotice : public engine::Component, public IPopup {
 public:
  engine::ui::Label* describeText = nullptr;

  void InitPopup() override {}
  void Show(std::string_view text);
  void Close();
};
