/*
 * Holds a question's two possible answers until a button picks one; Show replaces the text and
 * both callbacks, and either callback may be empty.
 */
#pragma once
// "ConfirmPopup": a text with OK and cancel.
#include <functional>
#include <string_view>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IPopup.h"

class PopupConfirm : public engine::Component, public IPopup {
 public:
  engine::ui::Label* describeText = nullptr;
  // Stays set after the popup hides, until the next Show.
  std::function<void()> callback;
  std::function<void()> cancel;

  void InitPopup() override {}
  void Show(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel);
  void OnOk();
  void OnCancel();
};
